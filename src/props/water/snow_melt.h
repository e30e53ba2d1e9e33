#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

namespace kavit {

/// Turns its object to water when it is warmed or gets wet.
class SnowMelt final : public Component, public TriggerListener {
 public:
  const Template* waterEffect = nullptr;

 private:
  void Update() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;

  void Melt();
};

}  // namespace kavit
