#pragma once

#include "engine/scene/object.h"
#include "machines/deformation/mesh_point.h"

namespace kavit {
class Joint;
class MeshRenderer;
}  // namespace kavit

namespace kavit::Deformation2D {

/// Keeps its object, or the far end of its joint, on one point of a mesh that dents.
class Anchor final : public Component {
 public:
  Ref<MeshRenderer> meshRenderer;  ///< Its own unless set.
  Ref<Joint> joint;                ///< To the mesh's body. Its own, if any, unless set.
  Vec2 AttachPoint{1, 1};          ///< In its own space.
  bool UseOffset = false;          ///< It keeps the distance from that point that it began with.

 private:
  void OnCreate() override;
  void Update() override;

  SegmentVertex segmentVertex;
  Vec2 offset{0};
  bool useAnchoredJoint2D = false;
  /// The point last given, and the mesh's count of edits then: most frames dent nothing.
  Vec2 placed{0};
  uint64_t placedEdits = 0;
};

}  // namespace kavit::Deformation2D
