/*
 * Reads an outline, from the sprite or from the collider itself, puts extra points along its edges
 * and writes the result back to the collider.
 */
#include "machines/deformation/density_polygon_collider.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_outline.h"
#include "machines/deformation/deformable_sprite.h"

namespace kavit::Deformation2D {

void DensityPolygonCollider2D::UpdateCollider() {
  const auto* sprite = Get<DeformableSprite>();
  if (UsePhysicalShape && (!sprite || !sprite->picture->sprite)) return Log::Warning("DeformableSprite.Sprite is null");
  auto& collider = Owner().Require<PolygonCollider>();
  collider.SetPoints(GetPolygonVertices(UsePhysicalShape ? SpriteOutline(sprite->picture->sprite) : collider.Points()));
}

Polygon DensityPolygonCollider2D::GetPolygonVertices(std::span<const Vec2> outline) const {
  Polygon points;
  for (size_t i = 0; i < outline.size(); ++i) {
    // The modulo closes the outline: the last edge runs back to the first point.
    const Vec2 from = outline[i], edge = outline[(i + 1) % outline.size()] - from;
    float pieces = float(ColliderDensity);
    if (ColliderDensityType == DensityPlacementMethod::Constant)
      pieces = ColliderDensityDistance > 0 ? Length(edge) / ColliderDensityDistance : 1;
    points.push_back(from);
    // An edge 0.25 long with a distance of 0.1 makes 2.5 pieces, so points land at 0.1 and 0.2,
    // and a shorter piece of 0.05 is left.
    for (float piece = 1; piece < pieces; ++piece) points.push_back(from + edge * (piece / pieces));
  }
  return points;
}

}  // namespace kavit::Deformation2D
