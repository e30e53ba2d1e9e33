#pragma once

#include <limits>
#include <memory>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/in_place.h"

class b2Joint;

namespace kavit {

class Body;
struct JointFrame;
struct JointState;

constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

/// Ties the body of its own object to another body, or to the world if it is never given one.
///
/// Whatever is automatic (connected anchor, distance, the angle at rest) is taken from where the bodies are when the
/// joint starts, with the next frame or step, so a group can be jointed first and placed afterwards. From then
/// on it survives moving, resizing, mirroring and deactivation. Once either body is gone the joint stays, inert.
class Joint : public Component {
 public:
  ~Joint() override;

  /// A stronger reaction destroys the joint; see `JointBreakListener`.
  float BreakForce() const { return breakForce; }
  void SetBreakForce(float force);
  float BreakTorque() const { return breakTorque; }
  void SetBreakTorque(float torque);

  Body* AttachedBody() const;
  /// Null when the joint holds to the world, or its other body is gone.
  Body* ConnectedBody() const;
  /// Null leaves the joint inert.
  void SetConnectedBody(Body* body);
  /// Shorthand for the body and the anchor.
  void Connect(Body& body, Vec2 anchor = {0, 0});

  /// In the local space of the joint's object.
  Vec2 Anchor() const;
  void SetAnchor(Vec2 anchor);
  /// In the local space of the connected body's object, or in world space without one. Until it is set it is automatic:
  /// the point that lies under the anchor. (Distance and spring joints start with the other body's origin instead.)
  Vec2 ConnectedAnchor() const;
  void SetConnectedAnchor(Vec2 anchor);
  void SetAutoConnectedAnchor(bool automatic);
  Vec2 WorldAnchor() const;
  Vec2 WorldConnectedAnchor() const;

  /// The angle from the own body to the connected one at which the joint is at rest, as it is when not mirrored. Until
  /// it is set it is automatic.
  void SetRestAngle(float degrees);

  /// Whether the two bodies collide with each other and meet each other's triggers. Off until set.
  bool CollisionEnabled() const;
  void SetCollisionEnabled(bool enabled);

  /// Whether the lengths that the joint keeps (a distance, a slider's limits) are in the local units of its object, as
  /// its anchors are, so that they grow and shrink with it. Off until set: they are then in world units at any scale.
  bool FollowsScale() const { return followsScale; }
  void SetFollowsScale(bool follows) { Set(followsScale, follows); }

  /// Takes everything automatic anew, so that the joint holds the bodies as they will be before the next step.
  void Reconfigure();

  /// What it took to hold the connected body in the last step.
  Vec2 ReactionForce() const;
  /// Asks memory for what measuring it takes, without waiting for it.
  void ForeseeMeasuring() const;
  float ReactionTorque() const;
  /// Gives way now, as under too great a force: the listeners hear of it, and the joint is removed.
  void Break();

 protected:
  Joint();

  /// Stores a setting that `Tune` passes on; one that is not finite is logged and dropped.
  void Set(float& setting, float value);
  void Set(bool& setting, bool value);
  /// Has the joint brought up to date before the next step, and wakes its bodies.
  void MarkChanged();
  /// Whether the automatic settings have been taken.
  bool IsConfigured() const;
  /// How far the connected body has turned against the own one since the joint started, within half a turn of `near`.
  float TurnedAngle(float near) const;
  /// The world units in one of the lengths that the joint keeps, which lie along that direction of its object's local
  /// space: 1 unless it follows the scale.
  float ScaleAlong(Vec2 localDirection) const;

 private:
  friend struct JointState;

  /// Takes the automatic settings of the joint's kind.
  virtual void Configure() {}
  /// Adds what the kind needs to the frame. The solver's joint is made anew whenever its frame changes.
  virtual void Complete(JointFrame&) const {}
  virtual b2Joint* Build(const JointFrame& frame) const = 0;
  /// Passes on the settings that the solver's joint can change in place.
  virtual void Tune(b2Joint& joint) const = 0;

  void OnEnable() final;
  void OnDisable() final;
  bool MayBreak() const { return breakForce != kUnbreakable || breakTorque != kUnbreakable; }

  float breakForce = kUnbreakable, breakTorque = kUnbreakable;
  bool followsScale = false;
  InPlace<JointState, 160> state;
};

}  // namespace kavit
