#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/math/pose.h"

namespace kavit {

/// Turns local outlines into placed, scaled solver shapes, leaving out any that the solver could not cope with.
class ShapeList {
 public:
  /// Empties the list; what is added next is local to `value`.
  void Reset(const Pose& value);
  const Pose& Frame() const { return frame; }

  void AddBox(Vec2 size);
  void AddCircle(float radius);
  /// Lying along the local y axis when `upright`, else along x.
  void AddCapsule(Vec2 size, bool upright);
  /// Counter-clockwise, with at most `b2_maxPolygonVertices` corners.
  void AddConvex(std::span<const Vec2> corners);
  void AddSegment(Vec2 from, Vec2 to);

  bool Empty() const { return shapes.empty(); }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& shape : shapes) std::visit([&](const b2Shape& base) { visit(base); }, shape);
  }

 private:
  void AddPlacedCircle(Vec2 center, float radius);

  Pose frame;
  std::vector<std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>> shapes;
};

/// The point of the shape nearest to `point`, skin aside; inside, the point itself.
Vec2 NearestOnShape(const b2Shape& shape, const b2Transform& transform, Vec2 point);

}  // namespace kavit
