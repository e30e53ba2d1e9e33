#pragma once

#include "engine/scene/template.h"

namespace kavit {

// What a `Gun` fires.
extern const Template kBullet, kPellet, kRifleBullet, kRailSlug;
extern const Template kBlasterBolt, kHomingBolt;

}  // namespace kavit
