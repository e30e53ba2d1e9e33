#pragma once

#include "engine/math/vec.h"

// What one dose of a spray does to a thing, whether it comes from a machine or from the player's finger.

namespace kavit {

class Properties;

void Heat(Properties& thing);
/// People cool faster than things, and everything more slowly once it is frozen.
void Chill(Properties& thing, float power = 1);
/// Water cools by a degree at a time, thaws at once, and washes stains off.
void Douse(Properties& thing);
void PushAway(Properties& thing, Vec2 from);

}  // namespace kavit
