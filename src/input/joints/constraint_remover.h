#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kavit {

class Body;
class ConstraintLineRenderer;
class Joint;
class LengthJoint;

/// Ties a joint to its view. The view goes when the joint breaks or loses its other body; the joint and its record go
/// when the view does. Meanwhile the view's length at rest rules the joint's.
class ConstraintRemover final : public Component {
 public:
  Ref<Joint> joint2D;
  /// For a weld to the world: its second end in the first object's space, to be fixed in the world at the start.
  std::optional<Vec2> constraintLocalPos;

 private:
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

  Ref<LengthJoint> lengthJoint;
  Ref<ConstraintLineRenderer> line;
};

/// Stops a welded body that the solver has flung, and puts it back where it was a step before. It rests while the
/// player drags something.
class FixedJointStabilizer final : public Component {
 public:
  Ref<ConstraintRemover> constraintRemover;

 private:
  void OnStart() override;
  void Step() override;

  Ref<Body> body;
  Vec2 lastPos{0};
  Vec2 lastVelocity{0};
};

}  // namespace kavit
