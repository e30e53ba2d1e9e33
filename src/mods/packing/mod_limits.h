#pragma once

#include <cstddef>

#include "engine/math/vec.h"

// Mods are written by strangers. A count or a picture beyond these is refused, and a number is brought within them.

namespace kavit::mod_limit {

inline constexpr int kPictureSide = 1024;
inline constexpr size_t kCollidersPerPart = 128;
inline constexpr size_t kPointsPerPart = 2048;
inline constexpr size_t kEyePixels = 65536;
inline constexpr float kLeastPixelsPerUnit = 0.1f, kMostPixelsPerUnit = 100'000;
inline constexpr float kLength = 1000;  ///< Of sizes and offsets, in world units.
inline constexpr float kGunNumber = 1e9f;

inline Vec2 Limited(Vec2 lengths) { return glm::clamp(lengths, -kLength, kLength); }

}  // namespace kavit::mod_limit
