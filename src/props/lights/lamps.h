#pragma once

#include "props/lights/light_behaviour.h"

namespace kavit {

class BreakableBase;
class HumanController;
class WaterListener;

/// A tall lamp that stands on a heavy foot. Only its head minds water.
class StreetLight final : public ElectricLight {
 public:
  Vec2 centerOfMass{0};
  Ref<WaterListener> lampWaterListener;

  void OnUnderWater() override {}
  void OnOutOfWater() override {}

 private:
  void OnCreate() override;
  void Update() override;
};

/// A light to carry.
class FlashLight final : public ElectricLight {};

/// A bulb, which is dark once its glass has broken.
class EdisonLampLight final : public ElectricLight, public IShootable {
 public:
  bool IsCanBeActivated() const override;
  void OnTakeShot() override;

 private:
  void OnCreate() override;

  Ref<BreakableBase> breakable;
  bool wasLitBeforeBreak = false;
};

/// The glow in a carved head. It goes out in water, and with its wearer's life.
class PumpkinLight final : public LightBehaviour, public IWaterable {
 public:
  Ref<HumanController> humanController;

  bool IsCanBeActivated() const override { return !isUnderWater; }
  void OnUnderWater() override;
  void OnOutOfWater() override { isUnderWater = false; }

 private:
  void OnCreate() override;

  bool isUnderWater = false;
};

}  // namespace kavit
