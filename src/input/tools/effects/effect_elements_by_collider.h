#pragma once

#include <string>
#include <unordered_map>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

/// Burns, freezes, douses or pushes whatever is in its object's trigger, a dose at a time.
class EffectElementsByCollider final : public Component, public TriggerListener, public TriggerStayListener {
 public:
  std::string effectName;           ///< "Ignite", "Freezer", "Extinguish" or "Push".
  float delayBetweenEffect = 0.1f;  ///< Seconds between two doses for one collider.
  float coefficentFreezePower = 1;

 private:
  void Step() override;
  void OnTriggerEnter(Collider& other, Collider&) override { ApplyEffect(other); }
  void OnTriggerStay(Collider& other, Collider&) override { ApplyEffect(other); }

  void ApplyEffect(const Collider& other);

  /// Steps until each collider that was lately dosed is due again. The keys are never followed.
  std::unordered_map<const Collider*, int> waiting;
};

}  // namespace kavit
