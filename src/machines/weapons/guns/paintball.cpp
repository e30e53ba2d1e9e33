/*
 * Fires balls of paint that are used over and over. The gun takes a sleeping ball from its pool,
 * or makes one, then places it, wakes it and launches it with a fresh colour. The ball flies until
 * it strikes something, leaves a stain and a splash, and stays there unseen until its sound has
 * ended. Only then does it go back to the pool, or destroy itself if the gun is gone.
 */
#include "machines/weapons/guns/paintball.h"

#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/projectile.h"
#include "people/human_controller.h"
#include "props/decals/decal_manager.h"

namespace kavit {
namespace {

constexpr float kSlowFactor = 0.5f;  ///< On its speed and its weight, in water.
constexpr float kDecalScale = 0.15f;

}  // namespace

// Only the balls at rest are in the pool. One still in flight finds its gun gone in `Retire` and
// destroys itself.
void PaintballGun::OnDestroy() {
  for (const PaintballBullet* ball : bulletsPool)
    if (ball) ball->Owner().Destroy();
}

void PaintballGun::Update() {
  if (reloadTimer > 0) reloadTimer -= Time::Delta();
  if (IsOn()) Active();
}

void PaintballGun::Active() {
  if (reloadTimer > 0) return;
  reloadTimer = reloadTime;
  const Color paint{Random::Value(), Random::Value(), Random::Value()};
  TakeBall().Shoot(*this, paint, Direction(AimOf(*bulletStartPoint)));
  shotAudioSource->Play();
  ApplyRecoil(*bulletStartPoint);
}

PaintballBullet& PaintballGun::TakeBall() {
  // Balls destroyed elsewhere must go first, or the one taken from the back could be an empty
  // reference.
  DropGone(bulletsPool);
  // A new ball is made asleep and goes through the pool too, so it is placed and scaled before it
  // wakes, just like a used one.
  if (bulletsPool.empty()) TakeBack(Instantiate(*bulletTemplate, {.active = false}).Require<PaintballBullet>());
  PaintballBullet& ball = *bulletsPool.back();
  bulletsPool.pop_back();
  ball.Owner().SetPosition(bulletStartPoint->Position());
  ball.Owner().SetLocalScale(ShotScale());
  ball.Owner().SetActive(true);
  return ball;
}

void PaintballGun::TakeBack(PaintballBullet& ball) {
  ball.Owner().SetActive(false);
  bulletsPool.push_back(ball);
}

void PaintballBullet::Shoot(PaintballGun& from, Color paint, Vec2 direction) {
  gun = from;
  damage = from.damage;
  bulletSprite->color = paint;
  SetFlying(true);
  auto& body = Owner().Require<Body>();
  // Water lowers the gravity scale, so a used ball needs it set again.
  body.SetGravityScale(from.gravity);
  // With a dispersion of 0.6, a force of 20 and a mass of 2, the speed lies between 6 and 10.
  body.SetVelocity(direction * Random::Range(from.gunDispersion, 1) * from.force / body.Mass());
}

void PaintballBullet::SetFlying(bool on) {
  // The object itself stays active, so `Step` still runs and the hit can be heard while the ball
  // is hidden.
  flying = on;
  bulletSprite->SetEnabled(on);
  Owner().Require<Body>().SetSimulated(on);
}

void PaintballBullet::Step() {
  if (flying ? IsFarOutsideTheMap(Owner()) : !hitAudioSource->IsPlaying()) Retire();
}

void PaintballBullet::Retire() { gun && !gun->Destroyed() ? gun->TakeBack(*this) : Owner().Destroy(); }

void PaintballBullet::OnTriggerEnter(Collider& other, Collider&) {
  if (other.Owner().tag != tag::kWater) return;
  auto& body = Owner().Require<Body>();
  // This happens at each entry: a gravity scale of 9.8 becomes 4.9, and 2.45 if the ball enters
  // water again.
  body.SetVelocity(body.Velocity() * kSlowFactor);
  body.SetGravityScale(body.GravityScale() * kSlowFactor);
  Instantiate(*waterHitTemplate, {.position = Owner().Position()});
}

void PaintballBullet::OnCollisionEnter(const Collision& collision) {
  // One step can report several contacts. The first clears `flying`, so the rest leave no further
  // stains or damage.
  if (!flying) return;
  const Vec2 point = collision.contacts.empty() ? Owner().Position() : collision.contacts.front().point;
  const Color paint = bulletSprite->color;
  if (auto* part = collision.other.Get<HumanController>()) part->HitWithoutBloodAndWounds(point, damage);
  if (DecalManager* decals = GlobalSetting::Instance().decalManager)
    decals->AddDecal(collision.other.Owner(), DecalKind::Splat, point, kDecalScale, paint);

  const Object& splat =
      Instantiate(*hitEffectTemplate, {.position = point, .angle = AngleOf(-collision.relativeVelocity)});
  splat.Require<ParticleSystem>().ChangeSettings().color = paint;
  hitAudioSource->Play();
  SetFlying(false);
}

}  // namespace kavit
