#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/pose.h"
#include "engine/math/rect.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {

/// One sprite of a thing, as its renderer shows it.
struct LookPart {
  Sprite sprite;
  Color color;
  Pose pose;  ///< In the world, but from the position of the thing's root. Flips are in its scale.
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1};
};

/// What a thing looks like, from back to front. It need not be active.
std::vector<LookPart> CaptureLook(const Object& root);

/// The parts as one picture, cropped to them; a long, thin thing lies aslant. Empty if there is nothing to see.
Sprite DrawIcon(std::vector<LookPart> parts);

}  // namespace kavit
