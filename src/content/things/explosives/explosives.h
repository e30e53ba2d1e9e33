/*
 * Gives other code the explosive templates by name alone, so including it pulls in nothing beyond
 * the template type.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kGrenade;
extern const Template kFlashGrenade;
extern const Template kDynamite;
extern const Template kStickyBomb;
extern const Template kImpactCharge;
extern const Template kTimeBomb;
extern const Template kLandMine;
extern const Template kFirework;
extern const Template kFuelBarrel;
extern const Template kBigBomb;

}  // namespace kavit
