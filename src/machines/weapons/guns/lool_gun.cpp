/*
 * Fires an effect picked at random, and adds a flash, a sound and a kick whichever it was. Some
 * effects pass the shot on to another weapon on or below this object; the others cast a ray from
 * the muzzle and change what it strikes. The frame update asks for a shot as long as the gun is
 * on, and a counter that runs down in physics steps holds it back.
 */
#include "machines/weapons/guns/lool_gun.h"

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "machines/explosives/detonator.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/item_thrower.h"

namespace kavit {
namespace {

// At 50 steps a second, this is 2 seconds.
constexpr int kCoolDownSteps = 100;

float AnyStretch() { return Random::Range(0.5f, 3); }

}  // namespace

void LoolGun::Update() {
  if (IsOn()) Active();
}

void LoolGun::Active() {
  if (ticker > 0) return;
  ticker = kCoolDownSteps;
  // A null entry in the list gives a shot with no effect but the flash, sound and kick.
  if (const Effect effect = Random::Pick(effectEvents)) (this->*effect)();
  Instantiate(*muzzle, {.position = muzzleFlash->Position(), .angle = AimOf(Owner()), .scale = ShotScale()});
  shootingAudioSource->PlayOneShot(shootingAudioSource->clip);
  ApplyRecoil(*muzzleFlash);
}

Object* LoolGun::GetRayCasterHit() const {
  const std::optional<RayHit> hit = Service<Physics>().Raycast(muzzleFlash->Position(), Direction(AimOf(*muzzleFlash)));
  if (!hit) return nullptr;
  Object& target = hit->collider->Owner();
  // The ray ends at these and does not look behind them. Leaving before the hit effect means that
  // such a shot shows nothing there.
  if (target.tag == tag::kBound || target.tag == tag::kEasterEgg || target.tag == tag::kWater) return nullptr;
  Instantiate(*hitEffect, {.position = hit->point});
  return &target;
}

void LoolGun::GunShot() {
  if (auto* gun = Owner().GetInChildren<Gun>()) gun->Active();
}

void LoolGun::ThrowerShot() {
  if (auto* thrower = Owner().GetInChildren<ItemThrower>()) thrower->Active();
}

void LoolGun::RandomScaler() {
  Object* target = GetRayCasterHit();
  // The factors multiply the present scale, separately for each axis, so hits add up: a stretch of
  // 3 after one of 2 makes 6.
  if (target) target->SetLocalScale(target->LocalScale() * Vec2{AnyStretch(), AnyStretch()});
}

void LoolGun::MakeExplosive() {
  Object* target = GetRayCasterHit();
  if (!target) return;
  auto* charge = target->Get<Detonator>();
  // Something that already has a detonator keeps its own settings and is merely set off.
  if (!charge) {
    charge = &target->Add<Detonator>();
    charge->temperatureAddition = 10;
    charge->explosionRadius = 7;
    charge->explosionPower = 8;
    charge->explosionDamage = 50;
    charge->delay = 0;
    charge->explosionEffect = explosiveEffect;
    charge->explosionEffectUnderWater = explosiveEffectUnderWater;
    charge->explosionSound = detonateSound;
  }
  charge->Active();
}

void LoolGun::AddRandomForce() {
  const Object* target = GetRayCasterHit();
  auto* thing = target ? target->Get<Properties>() : nullptr;
  if (!thing || !thing->rb) return;
  // An impulse does not move a static body, so it has to be freed first.
  if (thing->rb->IsStatic()) thing->Unfreeze();
  const bool switchesGravity = Random::Chance(0.5f);
  if (switchesGravity) thing->gravity = !thing->gravity;
  // A hit that switches gravity pushes with 5 to 30, any other with 50 to 300.
  const float strength = switchesGravity ? Random::Range(5, 30) : Random::Range(50, 300);
  thing->rb->AddImpulse(Direction(Random::Range(-180, 180)) * strength);
}

void LoolGun::Ignite() {
  const Object* target = GetRayCasterHit();
  if (auto* thing = target ? target->Get<Properties>() : nullptr) thing->Ignite();
}

}  // namespace kavit
