/*
 * Adds up area, first moment and inertia of a body's solid fixtures in body space, then divides by
 * the area for the centre and the spread. AreaSums counts circles and polygons; an edge has no
 * area and adds only to the bounds, which give the length.
 */
#include "engine/physics/solver/footprint.h"

#include <box2d/box2d.h>

#include <optional>

#include "engine/physics/solver/convert.h"

namespace kavit {
namespace {

/// Sums of area. Box2D's own are in single precision, and abort on a sliver far from the origin.
struct AreaSums {
  void Add(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) {
      const glm::dvec2 center = FromSolver(static_cast<const b2CircleShape&>(shape).m_p);
      const double squared = double{shape.m_radius} * shape.m_radius;
      Add(kPi * squared, center, squared / 2);
    } else if (shape.GetType() == b2Shape::e_polygon) {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      const auto corner = [&](int i) { return glm::dvec2(FromSolver(polygon.m_vertices[i])); };
      for (int i = 2; i < polygon.m_count; ++i) {
        const glm::dvec2 a = corner(i - 1) - corner(0), b = corner(i) - corner(0);
        // One triangle of a fan around corner 0. Its inertia is taken from the two sides, so
        // distance from the origin costs no precision there.
        Add((a.x * b.y - a.y * b.x) / 2, corner(0) + (a + b) / 3.0,
            (glm::dot(a, a) + glm::dot(b, b) - glm::dot(a, b)) / 18);
      }
    }
  }
  void Add(double partArea, glm::dvec2 center, double spread) {
    area += partArea;
    moment += partArea * center;
    inertia += partArea * (spread + glm::dot(center, center));
  }

  double area = 0, inertia = 0;
  glm::dvec2 moment{0};
};

}  // namespace

Footprint MeasureFootprint(const b2Body& body) {
  AreaSums sums;
  std::optional<b2AABB> bounds;
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, ToSolver(Pose{}), 0);
    if (bounds) box.Combine(*bounds);
    bounds = box;
    sums.Add(*fixture->GetShape());
  }
  const auto [area, inertia, moment] = sums;
  Footprint footprint;
  if (bounds) footprint.length = 2 * std::max(bounds->GetExtents().x, bounds->GetExtents().y);
  // A body of edges alone leaves here with its length set and a spread of 1, and nothing is
  // divided by zero.
  if (area <= 0) return footprint;
  const glm::dvec2 center = moment / area;
  footprint.area = static_cast<float>(area);
  footprint.center = center;
  // The sums are about the body's origin, so the centre's share comes off. Circles of radius 1 at
  // x = 0 and x = 4 give 8.5 - 4 = 4.5.
  footprint.spread = static_cast<float>(inertia / area - glm::dot(center, center));
  return footprint;
}

}  // namespace kavit
