#pragma once

#include "input/fireable.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

/// A machine that fires for as long as it is on, whether a finger, its menu or a wire holds the trigger.
class TriggeredWeapon : public Mechanic, public IFireable {
 public:
  float recoil = 0;  ///< A force along the barrel for one step at each shot, so negative to kick back.

  void PullTrigger() override { activationInput = 1; }
  void ReleaseTrigger() override { activationInput = 0; }

 protected:
  /// The way that a point of it faces, such as the muzzle, in degrees. A mirrored weapon fires backwards.
  float AimOf(const Object& point) const { return point.Angle() + (Owner().Facing() < 0 ? 180 : 0); }
  /// What it fires is as much larger as it is itself, and is turned rather than mirrored.
  Vec2 ShotScale() const { return {std::abs(Owner().LocalScale().x), Owner().LocalScale().y}; }
  /// Shakes the view, and kicks the weapon unless it levitates or has no body of its own.
  void ApplyRecoil(const Object& muzzle) const;
};

}  // namespace kavit
