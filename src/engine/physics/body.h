#pragma once

#include <memory>
#include <span>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/in_place.h"

namespace kavit {

class Collider;
struct BodyState;

enum class BodyType {
  Dynamic,    ///< Moved by forces, contacts and joints.
  Kinematic,  ///< Moved only by code, and pushes dynamic bodies aside. Below another body it rides along with it.
  Static,     ///< Stays where code puts it.
};

/// Makes its object a rigid body, shaped by the colliders on it and on its descendants that have no nearer body.
/// Vectors and points are in world space, angles in degrees counter-clockwise. A value that is not finite or is
/// absurdly large is logged once and dropped, and writing an unchanged value wakes nothing.
class Body final : public Component {
 public:
  explicit Body(BodyType type = BodyType::Dynamic);
  ~Body() override;

  BodyType Type() const;
  void SetType(BodyType type);
  bool IsDynamic() const { return Type() == BodyType::Dynamic; }
  bool IsKinematic() const { return Type() == BodyType::Kinematic; }
  bool IsStatic() const { return Type() == BodyType::Static; }

  /// A body that is not simulated is out of the world with its colliders and joints, and follows its parent.
  bool Simulated() const;
  void SetSimulated(bool simulated);

  /// 1 until set; it never follows from the colliders. The inertia does: it is that of their shapes at this mass.
  float Mass() const;
  void SetMass(float mass);
  float Inertia() const;
  /// Keeps the inertia at least that of a ring of this radius. Chains of small bodies hold their limits far better so.
  void SetMinTurningRadius(float radius);
  /// From the body's origin along its own axes, neither scaled nor mirrored. Until set, the centre of its solid shapes.
  Vec2 CenterOfMass() const;
  void SetCenterOfMass(Vec2 center);
  Vec2 WorldCenterOfMass() const;

  float Drag() const;  ///< Share of the velocity lost per second; 0 until set.
  void SetDrag(float drag);
  float AngularDrag() const;  ///< 0.05 until set.
  void SetAngularDrag(float drag);
  float GravityScale() const;
  void SetGravityScale(float scale);
  bool RotationLocked() const;
  void SetRotationLocked(bool locked);
  /// On (as it is until set), the body does not tunnel however fast it flies. It costs nothing while the body is slow.
  void SetContinuous(bool continuous);

  /// The pose in the solver, never interpolated. The rotation counts whole turns, up to some 150 either way, past which
  /// they are taken off it and its object's angle. To teleport, move the object.
  Vec2 Position() const;
  float Rotation() const;
  /// Gives the body, for the next step only, the velocity that takes it there. It still collides on the way.
  void MovePosition(Vec2 position);
  /// Gives the body, for the next step only, the spin that takes it to that angle by the shorter way.
  void MoveRotation(float angle);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  ///< Degrees a second.
  void SetAngularVelocity(float spin);
  Vec2 VelocityAt(Vec2 point) const;

  /// Forces and torques act during the next step; impulses change the velocity at once.
  void AddForce(Vec2 force);
  void AddForceAt(Vec2 force, Vec2 point);
  void AddRelativeForce(Vec2 force);  ///< Along the body's own axes, which mirroring does not flip.
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  void AddImpulseAt(Vec2 impulse, Vec2 point);
  void AddAngularImpulse(float impulse);

  bool IsAwake() const;
  /// Asks memory for what reading its motion takes, without waiting for it.
  void ForeseeMotion() const;
  void WakeUp();
  void SetCanSleep(bool canSleep);

  /// The enabled colliders that make up the body now. Valid until one is added or removed.
  std::span<Collider* const> Colliders() const;
  /// Whether any of its solid colliders touched another in the last step.
  bool IsTouchingAnything() const;
  /// The solid colliders that its own touched in the last step, once for each of its own that touched one.
  std::vector<Collider*> Touching() const;

 private:
  friend struct BodyState;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMoved() override;
  void OnReparented() override;

  InPlace<BodyState, 224> state;
};

}  // namespace kavit
