/*
 * Wraps the general builders of solid things and indicators with the settings that machines share.
 * Options are taken by value, so the changes made here do not reach the caller's copy.
 */
#include "content/things/machines/machine_kit.h"

#include "engine/physics/body.h"

namespace kavit {
namespace {

constexpr float kJustBehind = 0.001f;

}  // namespace

Object& MachineHousing(Scene& scene, ThingOptions options) {
  // Only a default: the pulse cannon keeps its weapon tag. `burns`, by contrast, is overruled
  // whatever the caller asked.
  if (options.tag.empty()) options.tag = tag::kMechanic;
  options.burns = false;
  return SolidThing(scene, options);
}

Body& AddMovingPart(Object& housing, std::string name, Vec2 localPosition, ThingOptions options) {
  options.burns = false;
  Object& part = SolidPart(housing, std::move(name), localPosition, options);
  part.SetLocalZ(kJustBehind);
  return part.Require<Body>();
}

Object& AddSoundingIndicator(Object& housing, std::string_view sprite, std::string_view clip, SoundOptions sound) {
  Object& indicator = AddIndicator(housing, sprite);
  // Set over the caller's choice, because the sound has to start with the lamp and nothing else
  // here plays it.
  sound.autoplay = true;
  AddSound(indicator, clip, sound);
  return indicator;
}

}  // namespace kavit
