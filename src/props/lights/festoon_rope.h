#pragma once

#include "engine/scene/event.h"
#include "props/lights/light_behaviour.h"

namespace kavit {

class LineRenderer;
class Template;

/// One small lamp of a garland. It hangs from its object's origin, and a tap on it is one on the garland.
class FestoonLamp final : public ElectricLight, public ISubtarget {
 public:
  Event<> BrokeByWater;  ///< Only when it drowns by itself.

  void Initialize(Color color, Object& garland);
  Object* Target() const override { return target; }

 private:
  void Drown() override;

  Ref<Object> target;
};

/// Keeps a lamp on each point of a line but its two ends.
class FestoonRope final : public Component, public IActivatableByContextMenu, public IActivatableByTool {
 public:
  const Template* lampTemplate = nullptr;
  Ref<LineRenderer> lineRenderer;
  Ref<Object> lampsParent;
  Event<FestoonLamp&> LampSpawned;
  Event<> ActiveStateChanged;

  /// In order along the line.
  std::vector<LightBehaviour*> Lamps() const;
  void ChangeActiveState() override { ActiveStateChanged.Raise(); }

 private:
  void LateUpdate() override;
  void UpdateLampCount(size_t count);

  std::vector<Ref<FestoonLamp>> lamps;
};

}  // namespace kavit
