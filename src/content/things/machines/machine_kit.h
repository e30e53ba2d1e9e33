#pragma once

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"

namespace kavit {

class Body;

/// A `SolidThing` that knocks like a machine and does not burn.
Object& MachineHousing(Scene& scene, ThingOptions options);
/// A wheel, handle or ram for the template to joint. It is drawn behind the housing.
Body& AddMovingPart(Object& housing, std::string name, Vec2 localPosition, ThingOptions options);
/// A pilot lamp that plays a sound as it comes on, or a loop for as long as it is on.
Object& AddSoundingIndicator(Object& housing, std::string_view sprite, std::string_view clip, SoundOptions sound);

}  // namespace kavit
