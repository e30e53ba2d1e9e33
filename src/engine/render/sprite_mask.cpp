/*
 * Finds the mask that governs an object and hands its shape to the draw list.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {

const SpriteMask* SpriteMask::Over(const Object& object) {
  for (const Object* above = &object; above; above = above->Parent()) {
    // A mask that is not running is passed over, and the search goes on upwards.
    if (const auto* mask = above->Get<SpriteMask>(); mask && mask->Running()) return mask;
  }
  return nullptr;
}

bool SpriteMask::Apply(DrawList& list, bool inside) const {
  const auto* shown = Get<SpriteRenderer>();
  if (shown && shown->sprite && (!sprite || sprite == shown->sprite)) {
    list.SetMask(shown->sprite, shown->UnitToWorld(), inside);
    return true;
  }
  if (!sprite) return false;
  // Stretches a unit square over the sprite's box: a centred 2 by 1 sprite starts at (-1, -0.5)
  // with scale (2, 1).
  list.SetMask(sprite, DrawnPose(Owner()).ToWorld({.position = sprite.Bounds().min, .scale = sprite.Size()}), inside);
  return true;
}

}  // namespace kavit
