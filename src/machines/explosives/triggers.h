#pragma once

#include "core/interfaces.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// What sets a `Detonator` on the same object off, besides the player and wires.

namespace kavit {

/// Explodes at once when it is knocked hard.
class DetonateOnImpact final : public Component, public CollisionListener {
 public:
  float detonateForce = 0;  ///< The speed that a knock must exceed.

 private:
  void OnCollisionEnter(const Collision& collision) override;
};

/// Activates its object when something presses into its trigger.
class LandMineDetonate final : public Component, public TriggerListener {
  void OnTriggerEnter(Collider& other, Collider& own) override;
};

/// A bullet arms it.
class ArmWhenShot final : public Component, public IShootable {
 public:
  void OnTakeShot() override { Owner().Send(&IActive::Active); }
};

}  // namespace kavit
