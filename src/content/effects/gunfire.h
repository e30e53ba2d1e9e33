#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace kavit {

// Muzzle flashes, along their x axis. Each has a `ParticleColorSet`.
extern const Template kSmallFlash, kRifleFlash, kShotgunFlash, kBrakeFlash, kEnergyFlash, kRailFlash, kConfettiFlash;
// Spent shells, which fly up and back.
extern const Template kPistolShell, kRifleShell, kShotgunShell, kEnergyCell;
/// Arcs about the rails of a gun, behind its muzzle.
extern const Template kElectricArcs;

/// Mods name a flash and a shell by their places in these lists, so they only grow at their ends.
std::vector<const Template*> MuzzleFlashEffects();
std::vector<const Template*> ShellEffects();

}  // namespace kavit
