/*
 * Ties a point to one triangle of a mesh, as weights of its corners, so that the point can be
 * found again after the vertices have moved. Locating searches the triangles in order and stores
 * where the match begins in the list. The list must therefore keep its order for as long as the
 * result is used.
 */
#include "machines/deformation/mesh_point.h"

#include <array>
#include <limits>

#include "engine/physics/polygon.h"
#include "engine/render/mesh_renderer.h"

namespace kavit::Deformation2D {
namespace {

using Corners = std::array<Vec2, 3>;

Corners CornersAt(const Mesh& mesh, size_t triangle) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.triangles[triangle + i]]; };
  return {corner(0), corner(1), corner(2)};
}

bool IsPointInTriangle(Vec2 point, const Corners& corners) {
  const auto& [a, b, c] = corners;
  // The three products share a sign when the point is on the same side of each edge, so either
  // winding works.
  const auto [least, most] = std::minmax({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)});
  return least >= 0 || most <= 0;
}

SegmentVertex Within(const Mesh& mesh, size_t triangle, Vec2 point) {
  const auto [a, b, c] = CornersAt(mesh, triangle);
  return {triangle, Barycentric(a, b, c, point)};
}

}  // namespace

Vec3 Barycentric(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  // The sign of the area cancels out below. With corners (1, 0), (0, 1), (0, 0) and the point
  // (0.25, 0.5), the weights are 0.25, 0.5 and 0.25.
  const float area = Cross(a - c, b - c);
  const float u = Cross(point - c, b - c) / area, v = Cross(a - c, point - c) / area;
  return {u, v, 1 - u - v};
}

Vec2 SegmentVertex::In(const Mesh& mesh) const {
  const auto [a, b, c] = CornersAt(mesh, Triangle);
  return a * weights.x + b * weights.y + c * weights.z;
}

std::optional<SegmentVertex> LocateOnMesh(const Mesh& mesh, Vec2 point) {
  for (size_t triangle = 0; triangle < mesh.triangles.size(); triangle += 3)
    if (IsPointInTriangle(point, CornersAt(mesh, triangle))) return Within(mesh, triangle, point);
  return std::nullopt;
}

SegmentVertex LocateNearMesh(const Mesh& mesh, Vec2 point) {
  if (const auto inside = LocateOnMesh(mesh, point)) return *inside;
  size_t nearest = 0;
  float least = std::numeric_limits<float>::max();
  for (size_t triangle = 0; triangle < mesh.triangles.size(); triangle += 3) {
    const Corners corners = CornersAt(mesh, triangle);
    for (size_t i = 0; i < corners.size(); ++i) {
      const float distance = Distance(point, ClosestPointOnSegment(corners[i], corners[(i + 1) % 3], point));
      if (distance >= least) continue;
      least = distance;
      nearest = triangle;
    }
  }
  // Weighs the point itself and not the closest spot on the edge, so its gap to the mesh is kept.
  return Within(mesh, nearest, point);
}

}  // namespace kavit::Deformation2D
