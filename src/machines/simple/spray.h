#pragma once

#include "engine/math/color.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class AudioSource;
class ParticleSystem;
class Template;

/// A water gun. A syringe can fill it with something else.
class Spray final : public TriggeredWeapon {
 public:
  const Template* sprayEffect = nullptr;
  const Template* underWaterSprayEffect = nullptr;  ///< Without one, it sprays under water as it does in air.
  Ref<Object> sprayTransform;                       ///< The nozzle.
  Ref<AudioSource> loopSource, startSource, stopSource;
  std::string effectName;         ///< What the drops do to what they hit.
  Color effectColor{0, 0, 0, 0};  ///< All zero leaves the jet its own colour.

  /// These pass a new `effectColor` or `effectName` on to a jet that exists already.
  void SetColor();
  void SetEffect();

 private:
  void Update() override;
  void SoundSwitching();
  void SpawnEffect(const Template& effect);
  bool IsUnderWater() const;

  Ref<ParticleSystem> thisEffect;
  bool isShootingLate = false;  ///< It was on in the last frame.
};

}  // namespace kavit
