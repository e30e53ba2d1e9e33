#pragma once

#include <string_view>

namespace kavit {

/// What a collider is made of. Colliders point to their material, so it is a constant that outlives them.
struct PhysicsMaterial {
  std::string_view name;
  float friction = 0.4f;  ///< Two surfaces rub with the geometric mean of theirs.
  float bounce = 0;       ///< From 0 (dead) to 1 (elastic); the bouncier surface decides.
};

}  // namespace kavit
