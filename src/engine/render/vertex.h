#pragma once

#include "engine/math/color.h"

namespace kavit {

struct Vertex {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) to (1, 1) spans the picture in use, from its bottom left. Beyond that it repeats.
  Color32 color{255, 255, 255, 255};
};

}  // namespace kavit
