/*
 * Instantiates a template at the muzzle, pushes it off and kicks back, either straight from the
 * trigger or when an animation clip sends the shot message. The colliders of the thrown thing and
 * of the thrower are made to ignore each other before the push. A launcher's smoke hangs on the
 * throw event, and a rocket sets its own velocity from step to step.
 */
#include "machines/weapons/guns/item_thrower.h"

#include "core/body/properties.h"
#include "core/spawn/object_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/projectile.h"

namespace kavit {
namespace {

constexpr float kRocketSpeed = 25;
constexpr float kRollPerStep = 5, kBetweenFins = 90;

}  // namespace

void ItemThrower::Update() {
  if ((isShooting || IsOn()) && ticker <= 0) Active();
  if (ticker > 0) ticker -= Time::Delta();
}

void ItemThrower::Active() {
  if (shootingAnimator) {
    if (shootingAnimator->GetBool(kShootParameter)) return;
    shootingAnimator->SetBool(kShootParameter, true);
    // A delay of 1 starts the clip and throws at once. A delay of 0 returns below, or the clip's
    // own call of `Shot` would make a second throw.
    ticker = shootingDelay;
    if (shootingDelay == 0) return;
  }
  Shot();
}

void ItemThrower::Shot() {
  onShoot.Raise();
  const float aim = AimOf(*objThrower);
  const Vec2 scale = ShotScale();
  const Object& thrown = Instantiate(*obj, {.position = objThrower->Position(), .angle = aim, .scale = scale});
  if (auto* properties = thrown.Get<Properties>())
    properties->objectId = IndexOf(ObjectCatalogue::Instance().objectsIDs, obj);
  if (shootSound) shootSound->PlayOneShot(shootSound->clip);
  LetPassThrough(thrown);

  // Aimed at 0 with 90 added and a spread of 10, it goes off between 80 and 100 degrees.
  const float angle = aim + rotationAddition + Random::Range(-shootingSpread, shootingSpread);
  if (auto* body = thrown.Get<Body>()) body->AddForce(Direction(angle) * force * scale.x * scale.y);
  ApplyRecoil(*objThrower);
}

void ItemThrower::LetPassThrough(const Object& thrown) const {
  auto* properties = Owner().GetInParents<Properties>();
  if (!properties) return;
  properties->UpdateIgnores();
  const std::vector<Collider*> own = Owner().Root().GetAllInChildren<Collider>();
  for (Collider* other : thrown.GetAllInChildren<Collider>())
    for (Collider* collider : own) properties->AddCollidersIgnore(*other, *collider);
}

void RocketLauncher::OnStart() {
  Owner().Require<ItemThrower>().onShoot.Subscribe(*this, [this] { partSystem->Play(); });
}

void Rocket::Step() {
  if (IsFarOutsideTheMap(Owner())) return Owner().Destroy();
  auto& body = Owner().Require<Body>();
  // Set anew in each step, so the pull of gravity cannot build up.
  body.SetVelocity(Owner().Right() * Owner().Facing() * kRocketSpeed);
  body.SetAngularVelocity(0);
  if (wings) wings->tilt.x = Repeat(wings->tilt.x + kRollPerStep, kBetweenFins);
}

}  // namespace kavit
