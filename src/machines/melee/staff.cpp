/*
 * A knock faster than kKnockSpeed chills what lies within kReach, while Step keeps resetting the
 * staff's own temperature.
 */
#include "machines/melee/staff.h"

#include "core/body/properties.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr float kOwnTemperature = 10, kFrostTemperature = -127;
constexpr float kKnockSpeed = 8;
constexpr float kReach = 2;

}  // namespace

void Staff::Step() { localProperties->temperature = kOwnTemperature; }

void Staff::OnCollisionEnter(const Collision& collision) {
  if (Length(collision.relativeVelocity) <= kKnockSpeed) return;
  if (freezeEffect) Instantiate(*freezeEffect, {.position = Owner().Position()});
  for (const Collider* collider : Service<Physics>().OverlapCircle(Owner().Position(), kReach)) {
    auto* thing = collider->Get<Properties>();
    // Falls back to the root for a collider without Properties or with the staff's own, so
    // whatever the staff is parented to can freeze too.
    if (!thing || thing == localProperties) thing = collider->Owner().Root().Get<Properties>();
    if (thing && thing != localProperties) thing->temperature = kFrostTemperature;
  }
}

}  // namespace kavit
