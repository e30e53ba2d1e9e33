/*
 * Fires a gun: holds its rate, starts its effects and sets up the shots. Update and Active lead to
 * Shoot, which refuses while the gun is broken or in water, then fires at once or winds up first
 * through PrepareShot. Both ways end in FireShot. The ticker counts down the wait between shots
 * and is shared by all of these.
 */
#include "machines/weapons/guns/gun.h"

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/bullet.h"
#include "props/effects/particle_color_set.h"

namespace kavit {

void Gun::TakeTemplateColors() {
  // Read from the template itself, so no effect has to be made to learn its colour.
  if (muzzle && !customMuzzleFlashColor)
    if (const auto* tint = Prototype(*muzzle).Get<ParticleColorSet>()) muzzleFlashColor = tint->color;
  if (bullet && !customBulletColor)
    if (const auto* line = Prototype(*bullet).Get<LineRenderer>()) bulletColor = line->startColor;
}

void Gun::Update() {
  if ((isShooting || IsOn()) && ticker <= 0) Shoot();
  if (ticker > 0) ticker -= Time::Delta();
}

void Gun::OnTriggerEnter(Collider& other, Collider&) {
  if (other.Owner().tag == tag::kWater) canShoot = false;
}

void Gun::OnTriggerExit(Collider& other, Collider&) {
  if (other.Owner().tag == tag::kWater) canShoot = true;
}

void Gun::Active() {
  if (!shootingAnimator || (!shootingAnimator->GetBool(kShootParameter) && ticker <= 0)) Shoot();
}

void Gun::Shoot(bool shootWithoutDelay) {
  if (!canShoot || isBroken) return;
  delay == 0 || shootWithoutDelay ? FireShot() : PrepareShot();
}

void Gun::PrepareShot() {
  if (ticker > 0) return;
  StartShootingAnimations();
  // Set here to hold off a second wind-up, and again by FireShot. With a delay of 0.5 and a
  // shootingDelay of 1, the shot falls at 0.5 and the next wind-up can begin at about 1.5.
  ticker = shootingDelay;
  windUp = After(delay, [this] { FireShot(); });
}

void Gun::FireShot() {
  onShoot.Raise();
  if (auto* properties = Get<Properties>()) properties->temperature += temperatureAddition;
  CreateMuzzleFlash();
  // With a delay, PrepareShot has already started them.
  if (delay == 0) StartShootingAnimations();
  ApplyRecoil(*bulletTrowerPos);
  if (throwShell) ThrowShell();
  FireBullets();
  ticker = shootingDelay;
}

void Gun::CreateMuzzleFlash() const {
  if (!muzzle || !muzzleFlashTransform) return;
  const Object& flash = Instantiate(
      *muzzle, {.position = muzzleFlashTransform->Position(), .angle = AimOf(Owner()), .scale = ShotScale()});
  if (customMuzzleFlashColor) TintEffect(flash, muzzleFlashColor);
}

void Gun::StartShootingAnimations() const {
  if (shootingAnimator) shootingAnimator->SetBool(kShootParameter, true);
  if (shootSound) shootSound->PlayOneShot(shootSound->clip);
}

void Gun::ThrowShell() {
  if (!particleSys || !particle) return;
  // Mirrored rather than turned, so that shells fly up whichever way the gun faces.
  Instantiate(*particleSys,
              {.position = particle->Position(), .angle = particle->Angle(), .scale = Vec2(Owner().Facing(), 1)});
}

void Gun::FireBullets() const {
  if (!bullet) return;
  // When there is no room for more projectiles none is made, though the flash, recoil and heat
  // have already happened.
  const int count = std::min({bulletsPerShot, kMostPerShot, Projectile::RoomForMore()});
  for (int i = 0; i < count; ++i)
    SetBulletProperties(Instantiate(*bullet, {.position = bulletTrowerPos->Position(), .scale = ShotScale()}));
}

void Gun::SetBulletProperties(const Object& shot) const {
  if (auto* projectile = shot.Get<Projectile>()) {
    projectile->damage = damage;
    // Rolled for each projectile, so the pellets of one shot fan out: a spread of 5 gives up to 5
    // degrees to either side.
    projectile->angle = AimOf(Owner()) + Random::Range(-spread, spread);
  }
  if (auto* round = shot.Get<Bullet>()) {
    // Bullet's OnStart turns penetration into its budget, so these must be set before it runs. The
    // root keeps the bullet from striking the gun that fired it.
    round->gameObjectIngores.push_back(Owner().Root());
    round->penetration = penetration;
    round->force = bulletHitForce;
  }
  if (auto* line = shot.Get<LineRenderer>(); line && customBulletColor) line->startColor = bulletColor;
}

}  // namespace kavit
