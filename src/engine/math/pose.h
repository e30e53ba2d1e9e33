#pragma once

#include "engine/math/vec.h"

namespace kavit {

/// Where something is. Points are scaled, then turned, then moved; there is no shear.
struct Pose {
  Vec2 position{0};
  float z = 0;       ///< Depth: smaller is nearer the viewer.
  float angle = 0;   ///< Degrees, anticlockwise, not wrapped.
  Vec2 scale{1};     ///< Negative mirrors.
  Vec2 right{1, 0};  ///< Direction(angle), kept by SetAngle.

  void SetAngle(float degrees) {
    if (degrees == angle) return;
    angle = degrees;
    right = Direction(degrees);
  }
  Vec2 Up() const { return Perpendicular(right); }
  bool Mirrored() const { return (scale.x < 0) != (scale.y < 0); }

  /// Turned only.
  Vec2 TransformDirection(Vec2 v) const { return right * v.x + Up() * v.y; }
  /// Scaled and turned.
  Vec2 TransformVector(Vec2 v) const { return TransformDirection(v * scale); }
  Vec2 TransformPoint(Vec2 p) const { return position + TransformVector(p); }
  Vec2 InverseTransformDirection(Vec2 v) const { return {Dot(v, right), Dot(v, Up())}; }
  /// An axis of scale 0 gives 0.
  Vec2 InverseTransformVector(Vec2 v) const { return Unscale(InverseTransformDirection(v)); }
  Vec2 InverseTransformPoint(Vec2 p) const { return InverseTransformVector(p - position); }

  /// The world pose of a child with that local pose. Under a mirror, turns run the other way.
  Pose ToWorld(const Pose& local) const {
    const float turn = Mirrored() ? -1 : 1;
    return {TransformPoint(local.position), z + local.z, angle + turn * local.angle, scale * local.scale,
            TransformDirection({local.right.x, turn * local.right.y})};
  }
  Pose ToLocal(const Pose& world) const {
    const float turn = Mirrored() ? -1 : 1;
    return {InverseTransformPoint(world.position), world.z - z, turn * (world.angle - angle), Unscale(world.scale),
            InverseTransformDirection(world.right) * Vec2(1, turn)};
  }

  bool operator==(const Pose&) const = default;

 private:
  Vec2 Unscale(Vec2 v) const { return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y}; }
};

}  // namespace kavit
