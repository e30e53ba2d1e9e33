/*
 * A body that enters the armed trigger is joined to the trap, hurt once and exempted from
 * colliding with the jaws. The joint stands for the hold: Active removes it on request, and Update
 * removes it when the caught body is gone. Both ways restore the collisions and clear trapped,
 * without which the trap cannot catch again.
 */
#include "machines/melee/trap.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

constexpr float kJumpForce = 1000;
constexpr float kSecondsToGetClear = 0.4f;

bool CanBeCaught(const Collider& collider) {
  const int onLayer = collider.Owner().Layer();
  const Body* body = collider.Get<Body>();
  return onLayer != layer::kProjectile && onLayer != layer::kAir && body && !body->IsKinematic() &&
         !collider.Get<Trap>();
}

}  // namespace

void Trap::Update() {
  ticker = std::max(ticker - Time::Delta(), 0.0f);
  if (!fixedJoint || fixedJoint->ConnectedBody()) return;
  fixedJoint->Remove();
  // The exchange leaves the member list empty, so the next catch starts with no colliders of the
  // last victim.
  SetIgnored(std::exchange(victimColliders, {}), false);
  trapped = false;
}

void Trap::OnTriggerEnter(Collider& other, Collider& own) {
  if (own.IsTrigger() && IsArmed() && CanBeCaught(other)) Catch(other);
}

void Trap::Catch(Collider& victim) {
  trapped = true;
  GlobalSetting::PlaySound(closeSound, 1, &Owner(), Owner().Position());
  if (auto* body = Get<Body>()) body->AddForce(kJumpForce * Owner().Up());
  // Active sets this trigger even when nothing is caught, so one still pending is cleared before
  // the jaws close.
  animator->ResetTrigger("Activate");
  animator->SetTrigger("Close");
  fixedJoint = Owner().Add<FixedJoint>();
  fixedJoint->Connect(*victim.Get<Body>());
  // Takes every collider under the victim's root, since the rest of a person would otherwise still
  // push against the jaws that hold one leg.
  victim.Owner().Root().ForEachInChildren<Collider>([this](Collider& part) { victimColliders.push_back(part); });
  SetIgnored(victimColliders, true);

  if (auto* part = victim.Get<HumanController>()) {
    part->Hit(victim.ClosestPoint(Owner().Position()), damage);
    part->BreakBone();
  }
  if (auto* breakable = victim.Get<BreakableBase>()) breakable->Hit(damage);
}

void Trap::Active() {
  if (ticker > 0) return;
  ticker = kCoolDown;
  animator->SetTrigger("Activate");
  // With nothing caught, only the animation and the cooldown run.
  if (!fixedJoint) return;
  fixedJoint->Remove();
  fixedJoint = nullptr;
  // Until this runs, trapped stays true, so the victim is not caught again on its way out. The 0.4
  // seconds end well within the cooldown of 2.
  After(kSecondsToGetClear, [this] {
    SetIgnored(std::exchange(victimColliders, {}), false);
    trapped = false;
  });
}

void Trap::SetIgnored(const std::vector<Ref<Collider>>& colliders, bool ignored) {
  auto& properties = Owner().Require<Properties>();
  for (Collider* own : {thisCollider.Ptr(), part1->Get<Collider>(), part2->Get<Collider>()})
    for (Collider* other : colliders)
      if (own && other)
        ignored ? properties.AddCollidersIgnore(*own, *other) : properties.RemoveCollidersIgnore(*own, *other);
  properties.UpdateIgnores();
}

}  // namespace kavit
