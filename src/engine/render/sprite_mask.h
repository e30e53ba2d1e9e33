#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class DrawList;

/// Clips the renderers on and below its object that have a `maskInteraction`. It costs no draw call.
class SpriteMask final : public Component {
 public:
  /// The shape, at the object's pose. None: whatever the object's own `SpriteRenderer` shows at the time, with its
  /// flips and size.
  Sprite sprite;

  /// The nearest enabled mask on `object` or above it, if any.
  static const SpriteMask* Over(const Object& object);

  /// Clips the list's next shapes. False when there is no shape to clip them to.
  bool Apply(DrawList& list, bool inside) const;
};

}  // namespace kavit
