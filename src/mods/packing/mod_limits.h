#pragma once

#include <cstddef>

#include "engine/math/color.h"
#include "engine/math/vec.h"

// Mods are written by strangers. A count or a picture beyond these is refused, and a number is brought within them.

namespace kavit::mod_limit {

inline constexpr int kPictureSide = 1024;
inline constexpr size_t kCollidersPerPart = 128;
inline constexpr size_t kPointsPerPart = 2048;
inline constexpr size_t kEyePixels = 65536;
inline constexpr float kLeastPixelsPerUnit = 0.1f, kMostPixelsPerUnit = 100'000;
inline constexpr float kLength = 250;       ///< Of sizes and offsets, in world units.
inline constexpr float kThinnest = 0.002f;  ///< A thinner collider is left out.
inline constexpr float kForce = 1e6f;       ///< A gun's recoil and hit force.
inline constexpr float kGunNumber = 1e9f;   ///< Its other numbers.

inline Vec2 Limited(Vec2 lengths) { return glm::clamp(lengths, -kLength, kLength); }
inline Color Limited(const Color& color) {
  return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

}  // namespace kavit::mod_limit
