#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "props/lights/light_behaviour.h"

namespace kavit {

class CandleLight;

/// A socket of a candlestick. It catches a candle that comes near, which then stands on its object's origin.
class CandlePlace final : public Component, public IShootable, public TriggerListener, public CollisionListener {
 public:
  float breakForce = 30;         ///< A knock at more than this speed sends the candle flying.
  Ref<Collider> catchArea;       ///< A trigger.
  Ref<Collider> candleCollider;  ///< Stands in for the held candle.
  Event<CandleLight&> PlaceCandleEnter;

  /// Null while it is free.
  CandleLight* CurrentCandle() const { return currentCandle; }
  void RemoveCurrentCandleFromPlace(Vec2 velocity = {0, 0});
  void TryBreakConnectToPlace(Vec2 knock);
  void OnTakeShot() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnCollisionEnter(const Collision& collision) override;
  void PutCandleInPlace(CandleLight& candle);
  void FreeWithDelay();

  Ref<CandleLight> currentCandle;
};

/// Holds candles, and switches and colours them together. They fall out when it is flung about.
class CandlestickLight final : public LightBehaviour, public IWaterable, public IFlammable, public IExtinguishable {
 public:
  std::vector<Ref<CandlePlace>> candlePlaces;
  Vec2 centerOfMass{0};
  float shakeDetectionThreshold = 15;  ///< A speed.

  bool IsCanBeActivated() const override { return !isUnderWater; }

  void Ignite() override { ActivateLight(); }
  void Extinguish() override { DeactivateLight(); }
  void OnUnderWater() override { isUnderWater = true; }
  void OnOutOfWater() override { isUnderWater = false; }

 private:
  void OnCreate() override;
  void Step() override;
  std::vector<LightBehaviour*> HeldLights() const override;

  bool isUnderWater = false;
};

}  // namespace kavit
