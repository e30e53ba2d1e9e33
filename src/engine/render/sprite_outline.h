#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace kavit {

/// The outline of a sprite's largest visible piece, anticlockwise, in world units around its pivot: the shape for a
/// polygon collider. It strays from the texels by at most `tolerance` texels. Empty when nothing is visible.
std::vector<Vec2> SpriteOutline(const Sprite& sprite, float tolerance = 1);

}  // namespace kavit
