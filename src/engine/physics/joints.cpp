/*
 * Turns the settings of each kind of joint into a Box2D joint. `Complete` adds to the frame what
 * the kind needs, `Build` creates the joint from that frame, and `Tune` writes limits, motors,
 * forces and springs, so a new joint needs `Tune` before it behaves as set. `Configure` stores
 * what was automatic. Lengths and angles are converted to world units and radians on the way to
 * the solver.
 */
#include "engine/physics/joints.h"

#include <box2d/box2d.h>

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

/// Far beyond what a step can follow, so anything stiffer feels the same.
constexpr float kHighestFrequency = 1000;

/// Sets the stiffness and damping that give this swing between the joint's bodies.
template <class SoftJoint>
void SetSwing(SoftJoint& joint, float frequency, float dampingRatio, decltype(b2LinearStiffness) convert) {
  float stiffness = 0, damping = 0;
  // The conversion uses the bodies' present masses or inertias, so its result goes stale when
  // those change. Frequency 0 gives stiffness 0.
  convert(stiffness, damping, Clamp(frequency, 0, kHighestFrequency), Clamp(dampingRatio, 0, 1000), joint.GetBodyA(),
          joint.GetBodyB());
  joint.SetStiffness(stiffness);
  joint.SetDamping(damping);
}

void SetLengthRange(b2DistanceJoint& joint, float shortest, float longest) {
  if (joint.GetMinLength() == shortest && joint.GetMaxLength() == longest) return;  // Setting forgets the load.
  // Box2D keeps the maximum at or above the current minimum, so the minimum makes way first. Going
  // from 5..5 to 2..2 without this, the maximum would stay 5 and the range end as 2..5.
  joint.SetMinLength(0);
  joint.SetMaxLength(longest);
  joint.SetMinLength(shortest);
}

/// Box2D turns a rope into a rod when it is no longer than its tolerance.
float UsableLength(float distance) { return Clamp(distance, 1.2f * b2_linearSlop, kFarthest); }

/// From the anchor to the connected anchor, as the solver has them.
Vec2 AnchorGap(const Joint& joint) {
  const JointState& state = JointState::Of(joint);
  return state.ConnectedPose().TransformPoint(joint.ConnectedAnchor()) - state.OwnPose().TransformPoint(joint.Anchor());
}

Vec2 SliderAxis(const SliderJoint& slider) {
  // The sign mirrors each component: angle 0 at scale (-2, 1) gives (-1, 0). A scale of 0 wipes
  // its component out, so the axis can be short or zero.
  return Direction(slider.Angle()) * glm::sign(slider.Owner().WorldScale());
}

}  // namespace

// An automatic anchor would lie under the joint's own anchor, and the automatic distance would
// then be 0.
LengthJoint::LengthJoint() { SetAutoConnectedAnchor(false); }

float LengthJoint::Distance() const {
  // Measured live until the joint is configured, then the stored value. A gap of 6 world units at
  // scale 2 reads as 3, which `SolverDistance` turns back into 6.
  return autoDistance && !IsConfigured() ? Length(AnchorGap(*this)) / ScaleAlongGap() : distance;
}

float LengthJoint::SolverDistance() const { return Distance() * ScaleAlongGap(); }

float LengthJoint::ScaleAlongGap() const {
  return FollowsScale() ? ScaleAlong(Owner().SolverPose().InverseTransformVector(AnchorGap(*this))) : 1;
}

void LengthJoint::SetDistance(float value) {
  // Only a value in range ends the automatic distance.
  autoDistance = autoDistance && !InRange(value, kStrongest);
  Set(distance, value);
}

// Must run while `IsConfigured` is still false, or `Distance` would just return the old stored
// value.
void LengthJoint::Configure() { distance = Distance(); }

b2Joint* LengthJoint::Build(const JointFrame& frame) const {
  b2DistanceJointDef def;
  return frame.Create(def);
}

static_assert(DistanceJoint::kShortestRope == b2_linearSlop);

void DistanceJoint::Complete(JointFrame& frame) const {
  frame.slack = maxDistanceOnly;
  // In the solver's units, which the frame's anchors are scaled to, so that it is as far aside at any size.
  if (maxDistanceOnly && tiedAside) frame.anchor.x += 2 * kShortestRope;
}

void DistanceJoint::Tune(b2Joint& joint) const {
  const float length = UsableLength(SolverDistance());
  // At distance 3 a rod gets the range 3..3, and a rope everything from the tolerance up to 3.
  SetLengthRange(static_cast<b2DistanceJoint&>(joint), maxDistanceOnly ? b2_linearSlop : length, length);
}

void SpringJoint::Complete(JointFrame& frame) const { frame.slack = frequency > 0; }

void SpringJoint::Tune(b2Joint& joint) const {
  auto& spring = static_cast<b2DistanceJoint&>(joint);
  const float length = UsableLength(SolverDistance());
  // Setting the length clears the impulse that Box2D carries over between steps, so an unchanged
  // one is left alone.
  if (spring.GetLength() != length) spring.SetLength(length);
  // The spring only works while the range is open; with both ends equal Box2D holds the length
  // rigidly.
  SetLengthRange(spring, frequency > 0 ? b2_linearSlop : length, frequency > 0 ? kStrongest : length);
  SetSwing(spring, frequency, dampingRatio, b2LinearStiffness);
}

void FixedJoint::Complete(JointFrame& frame) const { frame.WindNear(0); }

b2Joint* FixedJoint::Build(const JointFrame& frame) const {
  b2WeldJointDef def;
  def.referenceAngle = Radians(frame.restAngle);
  return frame.Create(def);
}

void FixedJoint::Tune(b2Joint& joint) const {
  // At frequency 0 the stiffness is 0, which Box2D takes as a rigid weld.
  SetSwing(static_cast<b2WeldJoint&>(joint), frequency, dampingRatio, b2AngularStiffness);
}

void AxisJoint::SetLimits(float lowerLimit, float upperLimit) {
  // Both limits are checked together, so a bad one cannot leave the pair half changed.
  if (!Accept(*this, "joint limit", Vec2(lowerLimit, upperLimit))) return;
  Set(lower, std::min(lowerLimit, upperLimit));
  Set(upper, std::max(lowerLimit, upperLimit));
  SetUseLimits(true);
}

void AxisJoint::SetMotor(float speed, float maxForce) {
  Set(motorSpeed, speed);
  Set(maxMotorForce, std::max(maxForce, 0.0f));
  SetUseMotor(true);
}

// With limits 300..420 the angle is read near 360, so 400 comes out as 400 and not as 40.
float HingeJoint::JointAngle() const { return TurnedAngle((LowerLimit() + UpperLimit()) / 2); }

void HingeJoint::Complete(JointFrame& frame) const {
  if (UseLimits()) frame.WindNear((LowerLimit() + UpperLimit()) / 2);
}

b2Joint* HingeJoint::Build(const JointFrame& frame) const {
  b2RevoluteJointDef def;
  def.referenceAngle = Radians(frame.restAngle);
  return frame.Create(def);
}

void HingeJoint::Tune(b2Joint& joint) const {
  auto& hinge = static_cast<b2RevoluteJoint&>(joint);
  hinge.EnableLimit(UseLimits());
  hinge.SetLimits(Radians(LowerLimit()), Radians(UpperLimit()));
  hinge.EnableMotor(UseMotor());
  hinge.SetMotorSpeed(Radians(MotorSpeed()));
  hinge.SetMaxMotorTorque(MaxMotorForce());
}

float SliderJoint::Translation() const {
  // The gap's part along the world axis, in limit units: 6 world units at scale 2 give 3.
  return Dot(AnchorGap(*this), Owner().SolverPose().TransformDirection(SliderAxis(*this))) /
         ScaleAlong(SliderAxis(*this));
}

void SliderJoint::Complete(JointFrame& frame) const {
  frame.WindNear(0);
  // An axis flattened to zero has no direction, so the frame then keeps the one it had.
  if (const Vec2 axis = Normalized(SliderAxis(*this)); axis != Vec2(0)) frame.axis = axis;
}

b2Joint* SliderJoint::Build(const JointFrame& frame) const {
  b2PrismaticJointDef def;
  def.referenceAngle = Radians(frame.restAngle);
  def.localAxisA = ToSolver(frame.axis);
  return frame.Create(def);
}

void SliderJoint::Tune(b2Joint& joint) const {
  auto& slider = static_cast<b2PrismaticJoint&>(joint);
  slider.EnableLimit(UseLimits());
  const float scale = ScaleAlong(SliderAxis(*this));
  slider.SetLimits(Clamp(LowerLimit() * scale, -kFarthest, kFarthest),
                   Clamp(UpperLimit() * scale, -kFarthest, kFarthest));
  slider.EnableMotor(UseMotor());
  // Unlike the limits, the speed is not scaled.
  slider.SetMotorSpeed(MotorSpeed());
  slider.SetMaxMotorForce(MaxMotorForce());
}

b2Joint* FrictionJoint::Build(const JointFrame& frame) const {
  b2FrictionJointDef def;
  return frame.Create(def);
}

void FrictionJoint::Tune(b2Joint& joint) const {
  auto& friction = static_cast<b2FrictionJoint&>(joint);
  // The setters store negative values as they are, but Box2D asserts that these are not negative.
  friction.SetMaxForce(std::max(maxForce, 0.0f));
  friction.SetMaxTorque(std::max(maxTorque, 0.0f));
}

Vec2 TargetJoint::Target() const { return autoTarget && !IsConfigured() ? WorldAnchor() : target; }

void TargetJoint::SetTarget(Vec2 value) {
  if (!Accept(*this, "position", value, kFarthest)) return;
  autoTarget = false;
  // Setting the same target again does not wake the body.
  if (std::exchange(target, value) != value) MarkChanged();
}

void TargetJoint::Configure() { target = Target(); }

b2Joint* TargetJoint::Build(const JointFrame& frame) const {
  // This one kind acts on its second body, which it grips where the first target lies.
  b2MouseJointDef def;
  def.bodyA = frame.connected;
  def.bodyB = frame.own;
  def.collideConnected = frame.collide;
  // Box2D grips the body at the point given here, so this is the anchor and not `target`, which
  // `Tune` sets afterwards.
  def.target = frame.own->GetWorldPoint(ToSolver(frame.anchor));
  return frame.own->GetWorld()->CreateJoint(&def);
}

void TargetJoint::Tune(b2Joint& joint) const {
  auto& hand = static_cast<b2MouseJoint&>(joint);
  hand.SetTarget(ToSolver(target));
  // Body B is the joint's own body here. With a mass of 2 the default pull is 2000.
  hand.SetMaxForce(maxForce > 0 ? maxForce : 1000 * hand.GetBodyB()->GetMass());
  SetSwing(hand, frequency, dampingRatio, b2LinearStiffness);
}

}  // namespace kavit
