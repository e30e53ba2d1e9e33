/*
 * Implements small components that work independently of each other and share no state. Some act
 * on every step or frame, while others wait for a collision or a timer.
 */
#include "core/body/add_ons.h"

#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "core/objects_helper.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"

namespace kavit {
namespace {

constexpr float kFakeGravity = 0.03f;  ///< Units a step, each step.
constexpr float kLowestFall = -30;

}  // namespace

void FakePhysic::OnStart() {
  shift = {Random::Range(-0.5f, 0.5f), Random::Range(0.4f, 0.7f)};
  rotation = Random::Range(-0.2f, 0.2f);
  Owner().SetSmoothed(true);
}

// Moves the pose directly instead of using forces. With a starting `shift.y` of 0.6, the rise
// takes 20 steps (0.6 / 0.03) and adds up to about 6.3 units before the fall begins.
void FakePhysic::Step() {
  Owner().SetPose(Owner().Position() + shift, Owner().Angle() + rotation);
  shift.y -= kFakeGravity;
  if (Owner().Position().y < kLowestFall) Owner().Destroy();
}

void Sticky::OnCollisionEnter(const Collision& collision) {
  // A collider without a material name counts as `None`, so nothing sticks to it.
  const MaterialClass surface = ClassOfMaterial(collision.other.MaterialName());
  if (!activated || surface == MaterialClass::None || surface == MaterialClass::Ground) return;
  auto& rod = Owner().Add<DistanceJoint>();
  auto& weld = Owner().Add<FixedJoint>();
  if (Body* body = collision.other.AttachedBody()) {
    rod.Connect(*body);
    weld.Connect(*body);
  }
}

void AutoComponentDisabler::OnEnable() {
  Switch(true);
  // If this component is disabled before the delay is over, `OnDisable` switches the other one
  // back on.
  After(delay, [this] { Switch(false); });
}

void AutoComponentDisabler::Switch(bool on) {
  if (component) component->SetEnabled(on);
}

void DelayActivate::OnStart() {
  if (activateOnStart) Active();
}

void DelayActivate::Active() {
  const auto activate = [this] { ActiveR(); };
  // In both cases the first activation comes only after `delay`, not at once.
  repeat ? Every(delay, activate) : After(delay, activate);
}

void DelayActivate::ActiveR() {
  // An empty `obj` is passed over silently; only an object that refuses activation is logged.
  if (obj && !ObjectsHelper::Activate(*obj)) Log::Error("{} cannot be activated", obj->name);
}

void RemoveWithNoChildren::Update() {
  if (!Owner().GetInChildren<Properties>()) Owner().Destroy();
}

}  // namespace kavit
