#pragma once

#include "engine/scene/template.h"

namespace kavit {

// The bursts of a firework.
extern const Template kRedPeony;
extern const Template kGreenPeony;
extern const Template kBlueRing;
extern const Template kGoldenWillow;

}  // namespace kavit
