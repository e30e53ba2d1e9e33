#pragma once

#include "props/lights/light_behaviour.h"

namespace kavit {

class DistanceJoint;
class FestoonLamp;
class FestoonRope;
class FestoonRopePoint;

/// The base of garlands: it switches, colours and restores the lamps of a rope, and drowns when any of them does. Until
/// it has a colour, each lamp takes one by chance.
class Garland : public ElectricLight, public IClearable {
 public:
  Ref<FestoonRope> festoonRope;
  Ref<DistanceJoint> joint;  ///< The cable. A save keeps its length.

  Garland() { InitColor(kClear); }

  bool HasColor() const { return !NearlyEqual(DefaultColor(), kClear); }
  void InitSaveData(const LightSaveData& data) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::vector<LightBehaviour*> HeldLights() const override;
  void OnLampSpawned(FestoonLamp& lamp);
  void OnAnyLampBrokenByWater();
  Routine RestoreLamps(std::vector<LightSaveData> records);

  Job initializeSaveRoutine;
};

/// A garland between two ends that can be dragged apart, each of which stands for the whole.
class FestoonLight final : public Garland {
 public:
  Ref<FestoonRopePoint> firstParent, secondParent;
  float forceMultiplayer = 5;  ///< With which an overstretched cable draws each end in.

 private:
  void OnCreate() override;
  void Step() override;
  void SetCanBeActivatedProperty(bool value) override;
};

/// One end of a `FestoonLight`, which passes on whatever is done to it.
class FestoonRopePoint final : public Component,
                               public IActivatableByContextMenu,
                               public IDestroyableByContextMenu,
                               public IColorChangeable,
                               public ISubtarget {
 public:
  Ref<FestoonLight> garland;

  Object* Target() const override { return garland ? &garland->Owner() : nullptr; }
  void ChangeActiveState() override { garland->ChangeActiveState(); }
  void Destroy() override { garland->Owner().Destroy(); }
  Color DefaultColor() const override { return garland->HasColor() ? garland->DefaultColor() : kWhite; }
  void SetColor(Color color) override { garland->SetColor(color); }
  void ShowDefaultColor() override { garland->ShowDefaultColor(); }
  void SetDefaultColor(Color color) override { garland->SetDefaultColor(color); }
};

/// A garland along a rope on another object, through which it is switched too.
class FestoonRopeLight final : public Garland {
  void OnCreate() override;
};

}  // namespace kavit
