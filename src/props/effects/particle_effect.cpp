/*
 * Turns one frame's particle hits on an object into an effect chosen by `effectName`. For heat,
 * cold and water, a thing with `Properties` is first sent an interface message and then given one
 * dose, however many particles struck it. Scenery without `Properties` reacts only to
 * "Extinguish", which removes the decals around each hit.
 */
#include "props/effects/particle_effect.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "props/decals/decal_manager.h"
#include "props/effects/elements.h"

namespace kavit {
namespace {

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
    Heat(*thing);
  } else if (effectName == "Freezer") {
    Deliver<IExtinguishable>(other, &IExtinguish::Extinguish);
    Chill(*thing);
  } else if (effectName == "Extinguish") {
    Deliver<IExtinguishable>(other, &IExtinguish::Extinguish);
    Douse(*thing);
  } else if (effectName == "Push") {
    if (auto* pushable = other.Get<IPushable>()) pushable->Push();
    PushAway(*thing, Owner().Position());
  } else {
    // Each hit is sent separately, with its world point turned into the object's local space.
    for (const ParticleHit& hit : hits) SendEffect(other, effectName, other.InverseTransformPoint(hit.point));
  }
}

}  // namespace kavit
