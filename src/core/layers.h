#pragma once

#include "engine/physics/layer_mask.h"

/// The values of `Object::Layer`. Saves hold them as numbers.
namespace kavit::layer {

inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = kIgnoreRaycastLayer;  ///< Force zones and waves.
inline constexpr int kAir = 4;                              ///< A thin strip above water.
inline constexpr int kInterface = 5;
inline constexpr int kFloatingBodyPart = 6;
inline constexpr int kProjectile = 7;
inline constexpr int kFloatingProp = 8;
inline constexpr int kWater = 9;
inline constexpr int kNoCollision = kNoCollisionLayer;  ///< Touches nothing, but is seen by queries.

}  // namespace kavit::layer
