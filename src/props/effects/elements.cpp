/*
 * Small effects of flame, cold, water and pushes on a thing, each a single step for the caller to
 * repeat.
 */
#include "props/effects/elements.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/physics/body.h"

namespace kavit {
namespace {

constexpr float kFlameHeat = 5;
constexpr float kColdestSpray = -217;
constexpr float kPushImpulse = 20;

}  // namespace

void Heat(Properties& thing) { thing.temperature += kFlameHeat; }

void Chill(Properties& thing, float power) {
  // At power 10, a thing at 20 degrees loses 1.4 and a person 4.4; below zero it is 0.7 and 3.7.
  const float onThings = thing.temperature >= 0 ? 0.14f : 0.07f;
  const float moreOnPeople = thing.humanController ? 0.3f : 0;
  thing.temperature = std::max(thing.temperature - (onThings + moreOnPeople) * power, kColdestSpray);
}

void Douse(Properties& thing) {
  // With surroundings at 20, 25 becomes 24, 10 becomes 20 and 19.5 stays.
  const float environment = GlobalSetting::Instance().envorimentTemperature;
  if (thing.temperature >= environment || thing.temperature + 1 < environment)
    thing.temperature = std::max(thing.temperature - 1, environment);
  thing.ClearDecals();
}

void PushAway(Properties& thing, Vec2 from) {
  if (thing.rb && !thing.rb->IsStatic())
    thing.rb->AddImpulse(Normalized(thing.Owner().Position() - from) * kPushImpulse);
}

}  // namespace kavit
