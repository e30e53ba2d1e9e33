#pragma once

#include "engine/scene/template.h"

namespace kavit {

// Where a bullet lands: see `Bullet` for which is which.
extern const Template kMetalSpark, kWoodGib, kHitSmoke, kChips, kGroundHit, kWaterHit, kRicochet;
// Where the stranger guns do.
extern const Template kBlasterHit, kHomingHit, kRandomHit, kPaintSplat;

}  // namespace kavit
