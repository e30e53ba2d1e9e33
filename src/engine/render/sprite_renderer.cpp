#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/prefetch.h"

namespace kavit {

Rect SpriteRenderer::LocalBounds() const {
  const Rect box = UnflippedBounds();
  return Rect::Between(box.min * Flip(), box.max * Flip());
}

// The flip goes into the pose, which places the same box with no need to sort its corners again.
Rect SpriteRenderer::Bounds() const {
  Pose pose = DrawnPose(Owner());
  pose.scale *= Flip();
  return BoundsOf(UnflippedBounds(), pose);
}

Pose SpriteRenderer::UnitToWorld() const {
  const Rect box = UnflippedBounds();
  return DrawnPose(Owner()).ToWorld({.position = box.min * Flip(), .scale = box.Size() * Flip()});
}

void SpriteRenderer::DrawSimple(DrawList& list, const Pose& pose) const {
  // Upright sprites keep hard edges, so that those laid side by side show no seam.
  const bool slanted = std::abs(pose.right.x * pose.right.y) > 1e-4f;
  Vec2 margin{0};
  for (const int axis : {0, 1}) {
    if (slanted && pose.scale[axis] != 0 && list.SmoothEdges(axis)) {
      margin[axis] = 0.5f / (list.PixelsPerUnit() * std::abs(pose.scale[axis]));
    }
  }
  list.Quad(sprite.Bounds().Grown(margin), color.ToBytes(), Rect{{0, 0}, {1, 1}}.Grown(margin / sprite.Size()));
}

void SpriteRenderer::PrefetchDrawn() const { Prefetch(sprite.texture.get()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || color.a <= 0) return;
  Pose pose = DrawnPose(Owner());
  pose.scale *= Flip();
  list.SetTransform(pose);
  list.Use(sprite, material.get());
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return DrawSimple(list, pose);
    case SpriteDrawMode::Sliced:
      return list.Sliced(UnflippedBounds(), sprite, 1 / sprite.pixelsPerUnit, color.ToBytes());
    case SpriteDrawMode::Tiled:
      return list.Quad(UnflippedBounds(), color.ToBytes(), {{0, 0}, size / sprite.Size()});
  }
}

}  // namespace kavit
