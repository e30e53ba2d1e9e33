#pragma once

#include "engine/math/vec.h"

// What a save may ask for. The limits lie far beyond anything that can be built in the game.

namespace kavit {

inline constexpr float kSaveReach = 1e5f;  ///< Of any position or length.
inline constexpr float kSmallestSavedScale = 1e-3f, kLargestSavedScale = 1e3f;
inline constexpr float kLargestMachineValue = 1e6f;
inline constexpr size_t kMostLoadedObjects = 200'000;
inline constexpr int kDeepestAttachment = 64;
inline constexpr size_t kMostClothesOnAPart = 32;

inline bool IsWithinReach(float value) { return std::abs(value) <= kSaveReach; }
inline bool IsWithinReach(Vec2 point) { return IsWithinReach(point.x) && IsWithinReach(point.y); }

}  // namespace kavit
