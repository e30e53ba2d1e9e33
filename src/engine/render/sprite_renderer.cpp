#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace kavit {

Rect SpriteRenderer::UnflippedBounds() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite.Bounds();
  return Rect::FromSize(-sprite.pivot * size, size);
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect box = UnflippedBounds();
  return Rect::Between(box.min * Flip(), box.max * Flip());
}

Rect SpriteRenderer::Bounds() const { return BoundsOf(LocalBounds(), DrawnPose(Owner())); }

Pose SpriteRenderer::UnitToWorld() const {
  const Rect box = UnflippedBounds();
  return DrawnPose(Owner()).ToWorld({.position = box.min * Flip(), .scale = box.Size() * Flip()});
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || color.a <= 0) return;
  Pose pose = DrawnPose(Owner());
  pose.scale *= Flip();
  list.SetTransform(pose);
  list.Use(sprite, material.get());
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return list.Quad(UnflippedBounds(), color.ToBytes());
    case SpriteDrawMode::Sliced:
      return list.Sliced(UnflippedBounds(), sprite, 1 / sprite.pixelsPerUnit, color.ToBytes());
    case SpriteDrawMode::Tiled:
      return list.Quad(UnflippedBounds(), color.ToBytes(), {{0, 0}, size / sprite.Size()});
  }
}

}  // namespace kavit
