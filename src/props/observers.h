#pragma once

#include "core/interfaces.h"
#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

// Props react to water and fire without knowing the cause. A listener sits on the piece that is touched, such as a lamp
// head or a wick, and the prop subscribes to its events.

namespace kavit {

/// On a body of water: tells the `IWaterable` on each collider's own object when that collider enters or leaves.
class WaterObserver final : public Component, public TriggerListener {
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;
};

class WaterListener final : public Component, public IWaterable {
 public:
  Event<> UnderWater, OutOfWater;

  /// Changes only after the event has been raised.
  bool IsUnderWater() const { return isUnderWater; }
  void OnUnderWater() override;
  void OnOutOfWater() override;

 private:
  bool isUnderWater = false;
};

class FlameListener final : public Component, public IFlammable {
 public:
  Event<> OnIgnite;

  void Ignite() override { OnIgnite.Raise(); }
};

class ExtinguishListener final : public Component, public IExtinguishable {
 public:
  Event<> OnExtinguish;

  void Extinguish() override { OnExtinguish.Raise(); }
};

}  // namespace kavit
