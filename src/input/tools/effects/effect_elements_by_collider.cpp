/*
 * Turns trigger contacts into doses of one named effect. A dosed collider enters `waiting`, and
 * `Step` counts it down until it may be dosed again.
 */
#include "input/tools/effects/effect_elements_by_collider.h"

#include "core/body/properties.h"
#include "engine/physics/collider.h"
#include "props/effects/elements.h"

namespace kavit {

void EffectElementsByCollider::Step() {
  for (auto& [collider, steps] : waiting) --steps;
  std::erase_if(waiting, [](const auto& entry) { return entry.second <= 0; });
}

void EffectElementsByCollider::ApplyEffect(const Collider& other) {
  auto* thing = other.Get<Properties>();
  // Something without `Properties` never enters the map, and `emplace` fails while a collider
  // still waits. Were a step 0.02 s, a delay of 0.1 s would give 5 steps.
  if (!thing || !waiting.emplace(&other, int(std::lround(delayBetweenEffect / Time::kStep))).second) return;
  const Object& object = other.Owner();
  if (effectName == "Ignite") {
    object.Send(&IIgnite::Ignite);
    Heat(*thing);
  } else if (effectName == "Freezer") {
    Chill(*thing, coefficentFreezePower);
    thing->OnTemperatureChanged();
  } else if (effectName == "Extinguish") {
    object.Send(&IExtinguish::Extinguish);
    Douse(*thing);
  } else if (effectName == "Push") {
    object.Send(&IPushable::Push);
    PushAway(*thing, Owner().Position());
  }
}

}  // namespace kavit
