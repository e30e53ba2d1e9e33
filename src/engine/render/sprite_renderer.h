#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace kavit {

enum class SpriteDrawMode : uint8_t {
  Simple,  ///< At the sprite's own size.
  Sliced,  ///< Stretched to `size`, except for the sprite's border.
  Tiled,   ///< Repeated over `size`, from the bottom left.
};

/// Shows a sprite at its object's pose.
class SpriteRenderer final : public Renderer {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false, flipY = false;  ///< About the pivot.
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  ///< When sliced or tiled.

  /// The box that it fills, in its object's space.
  Rect LocalBounds() const;
  /// From 0..1 across that box, as the picture lies in it, to the world.
  Pose UnitToWorld() const;
  Rect Bounds() const override;
  void AddCover(const Rect& view, float margin, std::vector<Vec2>& bands) const override;
  void Draw(DrawList& list) override;
  void PrefetchDrawn() const override;

 private:
  void DrawSimple(DrawList& list, const Pose& pose) const;
  Rect UnflippedBounds() const {
    return drawMode == SpriteDrawMode::Simple ? sprite.Bounds() : Rect::FromSize(-sprite.pivot * size, size);
  }
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }
};

}  // namespace kavit
