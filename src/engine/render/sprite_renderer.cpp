#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/atlas.h"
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

// Only an upright picture counts, at a size that the atlas keeps whole, with nothing that could let light through.
void SpriteRenderer::AddCover(const Rect& view, float margin, std::vector<Vec2>& bands) const {
  if (!sprite || drawMode == SpriteDrawMode::Sliced || maskInteraction != MaskInteraction::None || color.a < 1) return;
  if (material && (material->color.a < 1 || material->appear < 1 || material->additive || material->tiling != Vec2(1) ||
                   material->offset != Vec2(0)))
    return;
  const Texture& texture = *sprite.texture;
  if (std::max(texture.Width(), texture.Height()) > Atlas::kPageSize) return;
  Pose pose = DrawnPose(Owner());
  pose.scale *= Flip();
  if (pose.right != Vec2(1, 0) || !(pose.scale.y > 0)) return;
  const Rect box = UnflippedBounds();
  if (const Rect placed = BoundsOf(box, pose); placed.min.x > view.min.x || placed.max.x < view.max.x) return;
  const std::span<const Vec2i> rows = texture.SolidRows(sprite.rect);
  if (rows.empty()) return;

  // Tiled, the picture repeats upwards from the bottom of the box; simple, it fills the box once.
  const float bottom = pose.position.y + box.min.y * pose.scale.y, top = pose.position.y + box.max.y * pose.scale.y;
  const float texel = pose.scale.y / sprite.pixelsPerUnit, tile = texel * float(sprite.rect.height);
  int firstTile = 0, lastTile = 0;
  if (drawMode == SpriteDrawMode::Tiled) {
    constexpr float kMostRepeats = 256;  // Beyond that, the rows are too thin to be worth it.
    const float seenTop = std::min(view.max.y, top), seenBottom = std::max(view.min.y, bottom);
    if (!((seenTop - seenBottom) / tile < kMostRepeats)) return;
    firstTile = int(std::floor((seenBottom - bottom) / tile));
    lastTile = int(std::floor((seenTop - bottom) / tile));
  }
  const size_t start = bands.size();
  for (int repeat = firstTile; repeat <= lastTile; ++repeat) {
    for (const Vec2i run : rows) {
      const float from = bottom + float(repeat) * tile + float(run.x) * texel;
      const float to = std::min(bottom + float(repeat) * tile + float(run.y) * texel, top);
      if (to <= from) continue;
      // Runs that meet across the seam between two repeats are one.
      if (bands.size() > start && from <= bands.back().y + texel / 2) {
        bands.back().y = to;
      } else {
        bands.emplace_back(from, to);
      }
    }
  }
  // Linear filtering blends a texel with its neighbour, and every edge is blended over a pixel.
  const float inset = margin + texel;
  for (auto band = bands.begin() + ptrdiff_t(start); band != bands.end();) {
    *band += Vec2(inset, -inset);
    band = band->y > band->x ? band + 1 : bands.erase(band);
  }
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
