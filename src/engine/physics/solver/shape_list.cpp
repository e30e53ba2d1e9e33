/*
 * Places local outlines with the frame given to Reset and stores them as Box2D shapes. Boxes go
 * through AddConvex, circles through AddPlacedCircle, and capsules through both, so the checks on
 * range and size sit at the end of each path. A shape that fails them is dropped without a report,
 * and the list may stay empty.
 */
#include "engine/physics/solver/shape_list.h"

#include <array>
#include <utility>

#include "engine/physics/polygon.h"
#include "engine/physics/solver/convert.h"

namespace kavit {
namespace {

constexpr float kShortestEdge = 5e-4f;
constexpr float kSmallestArea = 1e-6f;

}  // namespace

void ShapeList::Reset(const Pose& value) {
  frame = value;
  shapes.clear();
}

void ShapeList::AddBox(Vec2 size) {
  // A negative size would otherwise turn the corners clockwise.
  const Vec2 half = glm::abs(size) / 2.0f;
  AddConvex(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void ShapeList::AddCircle(float radius) {
  // Box2D has no ellipses, so the larger scale wins: radius 1 under a scale of (2, -3) becomes 3.
  AddPlacedCircle(frame.position, radius * std::max(std::abs(frame.scale.x), std::abs(frame.scale.y)));
}

void ShapeList::AddCapsule(Vec2 size, bool upright) {
  // The ends stay round under an uneven scale, so the capsule is put together from its scaled size.
  const Vec2 half = glm::abs(size * frame.scale) / 2.0f;
  const float radius = upright ? half.x : half.y;
  const float reach = (upright ? half.y : half.x) - radius;
  // An upright capsule of 1 by 3 has radius 0.5 and ends 1 from the centre. One no longer than it
  // is wide has no middle and becomes a single circle.
  if (reach < kShortestEdge) return AddPlacedCircle(frame.position, radius);
  const Vec2 axis = upright ? frame.Up() : frame.right;
  AddPlacedCircle(frame.position - axis * reach, radius);
  AddPlacedCircle(frame.position + axis * reach, radius);
  // The middle is narrower by its skin, which leaves no ledge where it meets the ends.
  const float width = std::max(radius - b2_polygonRadius, radius / 2);
  // AddConvex applies the frame's scale again, so it is divided out here.
  AddBox(2.0f * (upright ? Vec2(width, reach) : Vec2(reach, width)) / frame.scale);
}

void ShapeList::AddConvex(std::span<const Vec2> corners) {
  std::array<Vec2, b2_maxPolygonVertices> placed;
  std::size_t count = 0;
  for (Vec2 corner : corners) {
    const Vec2 point = frame.TransformPoint(corner);
    // One corner that is NaN or too far out drops the whole shape.
    if (!InRange(point, 2 * kFarthest)) return;
    // Comparing with the first corner as well keeps the closing edge from being too short. No edge
    // then has zero length, which the normals below rely on.
    if (count == 0 ||
        (Distance(point, placed[count - 1]) > kShortestEdge && Distance(point, placed[0]) > kShortestEdge))
      placed[count++] = point;
  }
  const std::span outline(placed.data(), count);
  // Mirroring turns the outline clockwise, which would make its area negative and have it dropped
  // below.
  if (frame.Mirrored()) std::ranges::reverse(outline);
  if (SignedArea(outline) < kSmallestArea) return;

  // Filled in by hand: b2PolygonShape::Set welds corners a quarter of a pixel apart and aborts if too few are left.
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(count);
  polygon.m_centroid = ToSolver(PolygonCentroid(outline));
  for (std::size_t i = 0; i < count; ++i) {
    polygon.m_vertices[i] = ToSolver(outline[i]);
    // Box2D expects normals that point outward, so the edge is taken backwards, from its end to
    // its start.
    polygon.m_normals[i] = ToSolver(Perpendicular(Normalized(outline[i] - outline[(i + 1) % count])));
  }
  shapes.emplace_back(polygon);
}

void ShapeList::AddSegment(Vec2 from, Vec2 to) {
  const Vec2 a = frame.TransformPoint(from), b = frame.TransformPoint(to);
  if (!InRange(a, 2 * kFarthest) || !InRange(b, 2 * kFarthest) || Distance(a, b) < kShortestEdge) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToSolver(a), ToSolver(b));
  shapes.emplace_back(edge);
}

void ShapeList::AddPlacedCircle(Vec2 center, float radius) {
  if (!InRange(center, 2 * kFarthest) || !InRange(radius, kFarthest) || radius < kShortestEdge) return;
  b2CircleShape circle;
  circle.m_p = ToSolver(center);
  circle.m_radius = radius;
  shapes.emplace_back(circle);
}

Vec2 NearestOnShape(const b2Shape& shape, const b2Transform& transform, Vec2 point) {
  // A point at a circle's centre returns here, so the direction normalized below is not zero.
  // Edges contain no point and go on.
  if (shape.TestPoint(transform, ToSolver(point))) return point;
  const auto place = [&](b2Vec2 local) { return FromSolver(b2Mul(transform, local)); };
  if (shape.GetType() == b2Shape::e_circle) {
    const Vec2 center = place(static_cast<const b2CircleShape&>(shape).m_p);
    return center + Normalized(point - center) * shape.m_radius;
  }
  if (shape.GetType() == b2Shape::e_edge) {
    const auto& edge = static_cast<const b2EdgeShape&>(shape);
    return ClosestPointOnSegment(place(edge.m_vertex1), place(edge.m_vertex2), point);
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  // Starting from the last corner makes the closing edge the first one tried.
  Vec2 from = place(polygon.m_vertices[polygon.m_count - 1]), nearest = from;
  for (int i = 0; i < polygon.m_count; ++i) {
    const Vec2 to = place(polygon.m_vertices[i]);
    const Vec2 candidate = ClosestPointOnSegment(std::exchange(from, to), to, point);
    if (LengthSquared(candidate - point) < LengthSquared(nearest - point)) nearest = candidate;
  }
  return nearest;
}

}  // namespace kavit
