#include "props/effects/particle_effect.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "engine/physics/body.h"
#include "props/decals/decal_manager.h"

namespace kavit {
namespace {

constexpr float kFlameHeat = 5;
constexpr float kColdestSpray = -217;
constexpr float kPushImpulse = 20;
constexpr float kWashesWithin = 0.2f;

/// To the object's one `StandIn`, if it has one, and otherwise to all of it.
template <class StandIn, class Interface>
void Deliver(const Object& object, void (Interface::*message)()) {
  if (auto* standIn = object.Get<StandIn>()) {
    (standIn->*message)();
  } else {
    object.Send(message);
  }
}

void Chill(Properties& thing) {
  const float onThings = thing.temperature >= 0 ? 0.14f : 0.07f;
  const float moreOnPeople = thing.humanController ? 0.3f : 0;
  thing.temperature = std::max(thing.temperature - onThings - moreOnPeople, kColdestSpray);
}

/// Water cools by a degree at a time, and thaws at once.
void Douse(Properties& thing) {
  const float environment = GlobalSetting::Instance().envorimentTemperature;
  if (thing.temperature >= environment || thing.temperature + 1 < environment)
    thing.temperature = std::max(thing.temperature - 1, environment);
  thing.ClearDecals();
}

void WashScenery(const Object& scenery, std::span<const ParticleHit> hits) {
  for (const ParticleHit& hit : hits)
    for (Object* decal : DecalsNear(scenery, hit.point, kWashesWithin))
      GlobalSetting::Instance().decalManager->RemoveDecal(*decal);
}

}  // namespace

void ParticleEffect::OnParticleCollision(Object& other, std::span<const ParticleHit> hits) {
  auto* thing = other.Get<Properties>();
  if (!thing) {
    if (effectName == "Extinguish") WashScenery(other, hits);
  } else if (effectName == "Ignite") {
    Deliver<IFlammable>(other, &IIgnite::Ignite);
    thing->temperature += kFlameHeat;
  } else if (effectName == "Freezer") {
    Deliver<IExtinguishable>(other, &IExtinguish::Extinguish);
    Chill(*thing);
  } else if (effectName == "Extinguish") {
    Deliver<IExtinguishable>(other, &IExtinguish::Extinguish);
    Douse(*thing);
  } else if (effectName == "Push") {
    if (auto* pushable = other.Get<IPushable>()) pushable->Push();
    if (thing->rb && !thing->rb->IsStatic())
      thing->rb->AddImpulse(Normalized(other.Position() - Owner().Position()) * kPushImpulse);
  } else {
    for (const ParticleHit& hit : hits) SendEffect(other, effectName, other.InverseTransformPoint(hit.point));
  }
}

}  // namespace kavit
