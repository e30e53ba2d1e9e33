/*
 * Turns an effect's name into a typed message to an object, through a table that pairs names with
 * sender functions. An unknown name gives false, and a known one gives the result of Send.
 */
#include "core/messages.h"

#include "engine/scene/object.h"

namespace kavit {
namespace {

// The point is taken only to fit the signature of Effect::send, and is dropped.
template <auto message>
bool Plain(const Object& receiver, Vec2) {
  return receiver.Send(message);
}

template <auto message>
bool AtPoint(const Object& receiver, Vec2 point) {
  return receiver.Send(message, point);
}

struct Effect {
  std::string_view name;
  bool (*send)(const Object&, Vec2);
};

// Names must match exactly, including case, so "ignite" finds nothing. The sender chosen in a row
// decides whether the message carries the point.
constexpr Effect kEffects[] = {
    {"Acid", AtPoint<&IAcid::Acid>},
    {"Active", Plain<&IActive::Active>},
    {"Extinguish", Plain<&IExtinguish::Extinguish>},
    {"Flash", Plain<&IFlash::Flash>},
    {"HealPx", AtPoint<&IHealPx::HealPx>},
    {"Ignite", Plain<&IIgnite::Ignite>},
    {"InfectPx", AtPoint<&IInfectPx::InfectPx>},
    {"MakeFireProof", Plain<&IMakeFireProof::MakeFireProof>},
    {"MakeImmortal", Plain<&IMakeImmortal::MakeImmortal>},
    {"Push", Plain<&IPushable::Push>},
    {"Regen", Plain<&IRegen::Regen>},
    {"UnderWaterBreath", Plain<&IUnderWaterBreath::UnderWaterBreath>},
};

}  // namespace

bool SendEffect(const Object& receiver, std::string_view effectName, Vec2 localPoint) {
  for (const Effect& effect : kEffects)
    if (effect.name == effectName) return effect.send(receiver, localPoint);
  return false;
}

}  // namespace kavit
