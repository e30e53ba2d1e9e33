#pragma once

#include "engine/scene/template.h"

// What comes out of people. Each removes itself, and all but the last two take the figure's blood colour.

namespace kavit {

extern const Template kBleedingWound;  ///< Until it is stopped.
extern const Template kBloodPuff;
extern const Template kFleshBurst;
extern const Template kPartBreak;  ///< Crumbles the sprite that it is given as its shape.
extern const Template kBoneBreak;
extern const Template kBite;
extern const Template kFrozenBite;
extern const Template kSearSmoke;
extern const Template kPopcorn;

}  // namespace kavit
