#pragma once

#include <memory>

#include "engine/math/vec.h"
#include "engine/scene/ref.h"

namespace kavit {

class Joint;
class Object;
struct MechanicConnection;

/// What the joint tool does. Saves hold these numbers.
enum class JointKind {
  None = 0,  ///< Grab and drag.
  Delete = 1,
  Rope = 2,
  BreakableRope = 3,
  Rod = 4,
  BreakableRod = 5,
  Weld = 6,
  BreakableWeld = 7,
  Activate = 8,
  Spring = 9,
  Pin = 10,
  BreakablePin = 11,
  RotationBall = 12,
  Wire = 13,
  Elastic = 14,
};

constexpr bool IsRope(JointKind kind) {
  return kind == JointKind::Rope || kind == JointKind::BreakableRope || kind == JointKind::Elastic;
}
constexpr bool IsRod(JointKind kind) { return kind == JointKind::Rod || kind == JointKind::BreakableRod; }
constexpr bool IsWeld(JointKind kind) { return kind == JointKind::Weld || kind == JointKind::BreakableWeld; }
constexpr bool IsPin(JointKind kind) { return kind == JointKind::Pin || kind == JointKind::BreakablePin; }
/// The kinds that keep their two ends at a distance.
constexpr bool HasLength(JointKind kind) { return IsRope(kind) || IsRod(kind) || kind == JointKind::Spring; }
/// The kinds that leave a joint or a wire behind, and a record of it.
constexpr bool Joins(JointKind kind) {
  return HasLength(kind) || IsWeld(kind) || IsPin(kind) || kind == JointKind::Wire;
}

/// The record of a joint that the player made. Its first object keeps it in `Properties::constraints`.
struct Constraint {
  JointKind constraintId = JointKind::None;
  Vec2 startPoint{0};  ///< In the first object's space.
  /// In the second object's space; but in the first one's for a pin, and for a joint to the world.
  Vec2 endPoint{0};
  Ref<Joint> joint;                             ///< None for a wire.
  Ref<Object> endObject;                        ///< The world anchor for a joint to the world.
  std::shared_ptr<MechanicConnection> mechCon;  ///< Only for a wire.
  float distance = 0;                           ///< The length at rest, for the kinds that have one.
};

}  // namespace kavit
