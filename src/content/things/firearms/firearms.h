#pragma once

#include "engine/scene/template.h"

namespace kavit {

// firearms.cpp
extern const Template kPistol, kRevolver, kSubmachineGun, kAssaultRifle, kShotgun, kSniperRifle, kMinigun, kTurret;
/// What a mod's firearm begins as: one picture, one collider, all three points and no animation. Not in the catalogue.
extern const Template kBaseFirearm;

// energy_guns.cpp
extern const Template kRailgun, kHomingGun, kBlaster, kLaserGun;

// launchers.cpp
extern const Template kRocketLauncher, kGrenadeLauncher, kCrossbow, kPaintballGun, kRandomGun;

}  // namespace kavit
