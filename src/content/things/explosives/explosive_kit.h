#pragma once

#include <string_view>

#include "content/effects/explosions.h"
#include "machines/explosives/detonator.h"

// What makes a thing explode. A rocket is a `SolidThing` with
//
//     AddDetonator(rocket, kGrenadeBlast);
//     rocket.Add<DetonateOnImpact>().detonateForce = 5;

namespace kavit {

/// Power, damage and heat are for each of the 90 rays.
struct Blast {
  float radius;
  float power;
  float damage;
  float heat = 1;  ///< From about 1.7, what takes every ray catches fire.
  std::string_view sound = "explosives/blast";
  const Template* effect = &kExplosion;
  const Template* underWater = &kUnderWaterExplosion;
};

/// Tears limbs off whoever stands on it, and throws a crate a few units.
inline constexpr Blast kGrenadeBlast{.radius = 5, .power = 10, .damage = 160};

Detonator& AddDetonator(Object& thing, const Blast& blast, float delay = 3);

}  // namespace kavit
