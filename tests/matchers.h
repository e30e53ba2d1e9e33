#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/math/vec.h"

namespace kavit {

/// Matches a Vec2.
MATCHER_P3(IsNear, x, y, tolerance, "") { return Distance(arg, Vec2(x, y)) <= tolerance; }

}  // namespace kavit

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace glm
