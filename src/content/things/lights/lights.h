/*
 * Declares the light templates; their sources include it to give the constants external linkage.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kStreetLamp, kTorch, kLightBulb;
extern const Template kCandle, kCandlestick;
extern const Template kGarland, kGarlandRope;

}  // namespace kavit
