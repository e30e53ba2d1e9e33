#pragma once

#include <type_traits>

#include "engine/math/color.h"

namespace kavit {

/// Plain data, so that the many corners of a frame are copied and made room for as blocks: each is given its colour
/// where it is made.
struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) to (1, 1) spans the picture in use, from its bottom left. Beyond that it repeats.
  Color32 color;
};
static_assert(std::is_trivial_v<Vertex>);

}  // namespace kavit
