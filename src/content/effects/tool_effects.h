#pragma once

#include "engine/scene/template.h"

// What the effect tools play under the finger. Each is a `PooledEffect`.

namespace kavit {

extern const Template kFireSpray;
extern const Template kFreezeSpray;
extern const Template kWaterSpray;
extern const Template kBubbleSpray;  ///< The water spray under water.
extern const Template kAirSpray;
extern const Template kToolBlast;

}  // namespace kavit
