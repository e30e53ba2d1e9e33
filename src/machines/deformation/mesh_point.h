#pragma once

#include <optional>

#include "engine/math/vec.h"

namespace kavit {
struct Mesh;
}

namespace kavit::Deformation2D {

/// The weights of a triangle's three corners that add up to `point`. One is negative when the point lies outside.
Vec3 Barycentric(Vec2 a, Vec2 b, Vec2 c, Vec2 point);

/// A point that is carried along by one triangle of a mesh.
struct SegmentVertex {
  size_t Triangle = 0;  ///< Where the triangle begins in the mesh's list.
  Vec3 weights{0};

  Vec2 In(const Mesh& mesh) const;
};

/// In the first triangle that holds the point, edges included.
std::optional<SegmentVertex> LocateOnMesh(const Mesh& mesh, Vec2 point);
/// The same, but a point off the mesh follows the nearest triangle. The mesh must have one.
SegmentVertex LocateNearMesh(const Mesh& mesh, Vec2 point);

}  // namespace kavit::Deformation2D
