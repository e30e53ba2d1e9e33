#pragma once

#include "engine/physics/joint.h"

// Frequencies are in swings a second. A damping ratio of 0 swings for ever, and 1 settles without overshooting.

namespace kavit {

/// What distance and spring joints share: a length between the anchors.
class LengthJoint : public Joint {
 public:
  /// In world units unless it follows the scale. Until it is set, how far apart the anchors are when the joint starts.
  float Distance() const;
  void SetDistance(float value);

 protected:
  LengthJoint();
  /// The distance as the solver keeps it, in world units.
  float SolverDistance() const;

 private:
  /// The world units in a unit of the distance, along the line between the anchors as it is now.
  float ScaleAlongGap() const;
  void Configure() final;
  b2Joint* Build(const JointFrame& frame) const final;

  float distance = 1;
  bool autoDistance = true;
};

/// A rod between the anchors, or with `MaxDistanceOnly` a rope.
class DistanceJoint final : public LengthJoint {
 public:
  /// The solver holds no rope shorter than this, and pushes its ends apart when they are nearer.
  static constexpr float kShortestRope = 0.005f;

  bool MaxDistanceOnly() const { return maxDistanceOnly; }
  void SetMaxDistanceOnly(bool value) { Set(maxDistanceOnly, value); }
  /// For a rope that shares the pin of a hinge, to take the load once the hinge gapes. On the pin, the hinge holds it
  /// shorter than the shortest, and it pushes the hinge open at every step in whatever way the step left it, so that
  /// what it holds never comes to rest. Tied twice that far to the side on its own body, the hinge holds it at one
  /// length at any bend; it then takes the load once the hinge gapes by its distance, give or take that much.
  bool TiedAside() const { return tiedAside; }
  void SetTiedAside(bool value) { Set(tiedAside, value); }

 private:
  void Complete(JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  bool maxDistanceOnly = false;
  bool tiedAside = false;
};

/// Pulls and pushes the anchors towards its distance. At frequency 0 it is a rod.
class SpringJoint final : public LengthJoint {
 public:
  float Frequency() const { return frequency; }
  void SetFrequency(float value) { Set(frequency, value); }
  float DampingRatio() const { return dampingRatio; }
  void SetDampingRatio(float value) { Set(dampingRatio, value); }

 private:
  void Complete(JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  float frequency = 1;
  float dampingRatio = 0;
};

/// A weld. With a frequency above 0 it bends like a spring.
class FixedJoint final : public Joint {
 public:
  float Frequency() const { return frequency; }
  void SetFrequency(float value) { Set(frequency, value); }
  float DampingRatio() const { return dampingRatio; }
  void SetDampingRatio(float value) { Set(dampingRatio, value); }

 private:
  void Complete(JointFrame& frame) const override;
  b2Joint* Build(const JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  float frequency = 0;
  float dampingRatio = 0;
};

/// What hinges and sliders share: one free axis with limits and a motor, in degrees for a hinge and units for a slider.
class AxisJoint : public Joint {
 public:
  float LowerLimit() const { return lower; }
  float UpperLimit() const { return upper; }
  /// In either order. Also switches the limits on.
  void SetLimits(float lowerLimit, float upperLimit);
  bool UseLimits() const { return useLimits; }
  void SetUseLimits(bool value) { Set(useLimits, value); }

  float MotorSpeed() const { return motorSpeed; }
  float MaxMotorForce() const { return maxMotorForce; }  ///< A torque, for a hinge.
  /// Also switches the motor on.
  void SetMotor(float speed, float maxForce);
  bool UseMotor() const { return useMotor; }
  void SetUseMotor(bool value) { Set(useMotor, value); }

 private:
  float lower = 0;
  float upper = 0;
  float motorSpeed = 0;
  float maxMotorForce = 10000;
  bool useLimits = false;
  bool useMotor = false;
};

/// A pin. Its angle is 0 when it starts and grows as the own body turns *clockwise* against the connected one; limits
/// and motor count the same way. Mirroring does not swap the limits.
class HingeJoint final : public AxisJoint {
 public:
  /// Within half a turn of the middle of the limits.
  float JointAngle() const;

 private:
  void Complete(JointFrame& frame) const override;
  b2Joint* Build(const JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;
};

/// Lets the bodies slide along a line through the anchor, without turning against each other.
class SliderJoint final : public AxisJoint {
 public:
  /// Of the line, in the local space of the joint's object: 0 is its x axis. It mirrors with the object.
  float Angle() const { return angle; }
  void SetAngle(float value) { Set(angle, value); }
  /// How far the connected anchor lies from the anchor, along the line, in the units of the limits.
  float Translation() const;

 private:
  void Complete(JointFrame& frame) const override;
  b2Joint* Build(const JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  float angle = 0;
};

/// Brakes the bodies' motion against each other.
class FrictionJoint final : public Joint {
 public:
  float MaxForce() const { return maxForce; }
  void SetMaxForce(float value) { Set(maxForce, value); }
  float MaxTorque() const { return maxTorque; }
  void SetMaxTorque(float value) { Set(maxTorque, value); }

 private:
  b2Joint* Build(const JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  float maxForce = 1;
  float maxTorque = 1;
};

/// Drags its anchor towards a point of the world, as a hand would. It takes no connected body.
class TargetJoint final : public Joint {
 public:
  /// Until it is set, where the anchor is when the joint starts.
  Vec2 Target() const;
  void SetTarget(Vec2 value);
  float Frequency() const { return frequency; }
  void SetFrequency(float value) { Set(frequency, value); }
  float DampingRatio() const { return dampingRatio; }
  void SetDampingRatio(float value) { Set(dampingRatio, value); }
  /// The strongest pull; while it is 0, as it is until set, a thousand times the mass of the body.
  float MaxForce() const { return maxForce; }
  void SetMaxForce(float value) { Set(maxForce, value); }

 private:
  void Configure() override;
  b2Joint* Build(const JointFrame& frame) const override;
  void Tune(b2Joint& joint) const override;

  Vec2 target{0, 0};
  float frequency = 5;
  float dampingRatio = 1;
  float maxForce = 0;
  bool autoTarget = true;
};

}  // namespace kavit
