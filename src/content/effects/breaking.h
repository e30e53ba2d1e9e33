#pragma once

#include "engine/scene/template.h"

namespace kavit {

// What flies off a thing as it breaks. Each is given the picture of the thing to start from, and `kSpill` its colour.
extern const Template kSplinters;
extern const Template kGlints;
extern const Template kCrumbs;
extern const Template kSpill;
extern const Template kCrumbsUnderWater;

}  // namespace kavit
