#include "machines/explosives/triggers.h"

#include "engine/physics/collider.h"
#include "machines/explosives/detonator.h"

namespace kavit {

void DetonateOnImpact::OnCollisionEnter(const Collision& collision) {
  if (Length(collision.relativeVelocity) > detonateForce) Owner().Require<Detonator>().Detonate(Owner().Position());
}

void LandMineDetonate::OnTriggerEnter(Collider& other, Collider& /*own*/) {
  // Water, the air above it and gusts weigh nothing.
  if (other.IsTrigger()) return;
  if (auto* activatable = Get<IActivatableByContextMenu>()) {
    activatable->ChangeActiveState();
  } else {
    Owner().Send(&IActive::Active);
  }
}

}  // namespace kavit
