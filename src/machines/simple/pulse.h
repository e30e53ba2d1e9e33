#pragma once

#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class AudioSource;
class Template;

/// A cannon that fires a flat shock wave, and takes two seconds to charge again. It sends nothing along wires.
class Pulse final : public TriggeredWeapon {
 public:
  const Template* pulseEffect = nullptr;
  Ref<Object> pulseTransform;  ///< Where the wave starts.
  Ref<Object> indicator;       ///< Shown while it is charged.
  Ref<AudioSource> shootSource;

  /// Does nothing while it is charging.
  void Shoot();
  void Active() override { Shoot(); }

  bool FiresFromRotationBall() const override { return false; }

 private:
  void Step() override;

  int ticker = 0;  ///< Steps until it is charged.
};

}  // namespace kavit
