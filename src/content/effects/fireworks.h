#pragma once

#include "engine/scene/template.h"

namespace kavit {

// The bursts of a firework.
extern const Template kPeony;
extern const Template kBlueRing;
extern const Template kGoldenWillow;

}  // namespace kavit
