#pragma once

#include "engine/scene/template.h"

// Weapons that hurt by contact, without stabbing.

namespace kavit {

extern const Template kHammer, kBaseballBat, kFrostStaff, kBearTrap, kCircularSaw;

}  // namespace kavit
