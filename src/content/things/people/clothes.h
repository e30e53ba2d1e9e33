/*
 * Names the garments that can be made as things of their own.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kCap, kTopHat, kArmyHelmet, kSpaceHelmet, kBodyArmour, kSuit, kBoots;

}  // namespace kavit
