#pragma once

#include "engine/scene/template.h"

// How blasts look. Each removes itself, and grows with the scale that it is made at.

namespace kavit {

extern const Template kSmallExplosion;
extern const Template kExplosion;  ///< A grenade's, about three units wide.
extern const Template kLargeExplosion;
extern const Template kGroundExplosion;  ///< A fountain of fire and earth.
extern const Template kFuelExplosion;    ///< A slow, rising fireball and a rain of burning drops.
extern const Template kHugeExplosion;    ///< With a mushroom cloud.
extern const Template kFlashExplosion;

extern const Template kUnderWaterExplosion;
extern const Template kLargeUnderWaterExplosion;

// These two push, break and burn as well.
extern const Template kShockWave;
extern const Template kFireSheet;

}  // namespace kavit
