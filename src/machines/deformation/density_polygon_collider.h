#pragma once

#include "engine/physics/polygon.h"
#include "engine/scene/object.h"

namespace kavit::Deformation2D {

/// Gives a polygon collider enough points along its edges to follow a dent.
class DensityPolygonCollider2D final : public Component {
 public:
  enum class DensityPlacementMethod {
    Constant,  ///< A point every `ColliderDensityDistance`.
    Divide,    ///< Each edge in `ColliderDensity` equal pieces.
  };

  DensityPlacementMethod ColliderDensityType = DensityPlacementMethod::Constant;
  int ColliderDensity = 1;
  float ColliderDensityDistance = 0.1f;
  bool UsePhysicalShape = true;  ///< Starts from the sprite's outline, and not from the collider's points.

  /// For the template to call, once.
  void UpdateCollider();
  Polygon GetPolygonVertices(std::span<const Vec2> outline) const;
};

}  // namespace kavit::Deformation2D
