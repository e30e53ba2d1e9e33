/*
 * Keeps a box as two corners and works out the rest from them; only Between puts the corners in
 * order.
 */
#pragma once

#include "engine/math/vec.h"

namespace kavit {

/// An upright rectangle; y points up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside, so a box of no size still contains its own corner.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return r.min.x <= max.x && r.max.x >= min.x && r.min.y <= max.y && r.max.y >= min.y;
  }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
  // An empty box still counts: a default one draws the origin in.
  Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
  // Boxes that lie apart give crossed corners, which Empty reports: 0..1 with 2..3 gives min 2,
  // max 1.
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  Vec2 Closest(Vec2 p) const { return {Clamp(p.x, min.x, max.x), Clamp(p.y, min.y, max.y)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace kavit
