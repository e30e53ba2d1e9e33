/*
 * Lowers the temperature of everything registered by its trigger on each step, down to a floor of
 * -273. Entering colliders add an entry and leaving ones remove theirs, so a thing with three
 * colliders inside loses 0.6 degrees a step instead of 0.2.
 */
#include "props/kavit_cooler.h"

#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/physics/collider.h"

namespace kavit {

void KavitCooler::Step() {
  constexpr float kDegreesPerStep = 0.2f, kColdest = -273;
  // Entries whose collider or properties have gone are dropped first, because the loop below
  // dereferences them.
  std::erase_if(objects, [](const Visitor& visitor) { return !visitor.collider || !visitor.properties; });
  for (const Visitor& visitor : objects)
    visitor.properties->temperature = std::max(visitor.properties->temperature - kDegreesPerStep, kColdest);
}

void KavitCooler::OnTriggerEnter(Collider& other, Collider&) {
  const Object& object = other.Owner();
  if (object.Layer() == layer::kNoCollision || (freezeIgnore && object.IsWithin(*freezeIgnore))) return;
  auto* properties = object.Get<Properties>();
  // A collider without `Properties` of its own counts towards those of its root.
  if (!properties) properties = object.Root().Get<Properties>();
  if (properties) objects.push_back({other, properties});
}

void KavitCooler::OnTriggerExit(Collider& other, Collider&) {
  std::erase_if(objects, [&other](const Visitor& visitor) { return visitor.collider == &other; });
}

}  // namespace kavit
