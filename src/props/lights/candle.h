#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "props/lights/light_behaviour.h"

namespace kavit {

class ExtinguishListener;
class FlameListener;
class WaterListener;

/// A candle: its flame flickers and heats what it touches. Fire lights it; water and bullets put it out.
class CandleLight final : public LightBehaviour, public IShootable, public TriggerListener {
 public:
  float minIntensity = 0.3f, maxIntensity = 0.8f;
  float minFlickerDuration = 0.2f, maxFlickerDuration = 0.4f;
  float fireDamageIntensity = 70;  ///< Degrees a second.
  Vec2 minScaleWickAnimation{0.85f, 0.8f}, maxScaleWickAnimation{1.1f, 1.25f};
  float minAnimationDuration = 0.12f, maxAnimationDuration = 0.3f;
  float minRotationOffset = -10, maxRotationOffset = 10;
  Ref<Object> candleWick;  ///< The flame, which sways about its foot.
  Ref<Collider> flameTrigger;
  Ref<WaterListener> waterListener;
  Ref<FlameListener> flameListener;
  Ref<ExtinguishListener> extinguishListener;
  Event<> GotShot;

  bool IsCanBeActivated() const override;
  void OnTakeShot() override;

  bool IsOnPlace() const { return target != nullptr; }
  /// From now on it stands on that object's origin, and touches nothing.
  void PutInPlace(Object& place);
  void RemoveFromPlace(Vec2 velocity);

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;
  void SetLoose(bool loose);
  void Sway();
  void Flicker();

  std::vector<Ref<Properties>> nearFireObjects;  ///< One entry for each collider in the flame.
  Ref<Object> target;
};

}  // namespace kavit
