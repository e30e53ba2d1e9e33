#pragma once

#include <box2d/b2_body.h>

#include <optional>
#include <vector>

#include "engine/physics/body.h"

namespace kavit {

class Solver;

/// A body's settings, and its counterpart in the solver, which exists only while the body is running and simulated.
struct BodyState {
  /// Radians. Up to this a float holds an angle to within two thousandths of a degree, and the solver's turns stay
  /// exact. Nothing bounds the winding of a free body: a wheel runs on, and one wedged deep in scenery can be turned
  /// round whole by the solver's push at every step, until its angle is too coarse to solve with.
  static constexpr float kMostWinding = 1000;

  explicit BodyState(Body& component) : component(component) {}
  static BodyState& Of(const Body& body) { return *body.state; }
  /// Not for scenery, which has none.
  static BodyState& Of(b2Body& body) { return *reinterpret_cast<BodyState*>(body.GetUserData().pointer); }

  void MarkDirty();
  /// Also the bodies and colliders below it, whose nearest body may have changed.
  void MarkTreeDirty();
  /// The solver's body with every change applied, or null.
  b2Body* Live();

  /// Makes, moves or removes the solver's body to match the component.
  void Refresh();
  /// Has the mass applied again once the colliders are up to date: changing a fixture or the type resets it.
  void MarkMassDirty();
  void ApplyMass();
  /// Has the mass applied again if a joint's anchor this far from the centre of mass calls for more of a spread, or
  /// called for it until now.
  void NoteJointLever(float lever);

  /// Hands over this step's forces and moves. Returns whether the body is awake.
  bool PrepareStep();
  /// What it will start the step with, the push of its force included.
  Vec2 StepVelocity() const;
  /// How far its ends may travel in the step by turning alone.
  float StepTurn() const;
  /// Whether it could pass through something in this step, were it not swept.
  bool IsFast() const;
  /// Whether the step that is being solved moved it far enough to need a sweep: it was swept, or it moved at all.
  bool NeedsSweep() const;
  /// Where the step that is being solved took its centre of mass from.
  b2Vec2 StartCenter() const { return startPosition + b2Mul(b2Rot(startAngle), body->GetLocalCenter()); }
  /// Whether the step that is being solved moved the two dynamic bodies far enough towards each other that they could
  /// have passed through each other.
  bool MayHavePassedThrough(const BodyState& other) const;
  /// Whether the step that is being solved turned it further than its spin and the solver's corrections can: it was
  /// pushed out of something that it is sunk into, as a gun deep in the ground is turned round whole at every step. A
  /// sweep through that turn would pass through poses that it never held, and overflows.
  bool IsWrenched() const;
  /// Takes back most of a leap that no speed explains, if the step before had one too. Returns whether it did.
  bool LimitLeap();
  /// Takes the whole turns off an angle that has wound up past `kMostWinding`. The body stays as it is, and its joints
  /// are wound to match before the next step.
  void Unwind();
  /// Passes the result of the step on to the object.
  void FinishStep();
  /// Has it made anew, at rest where it last was, with fresh contacts and joints.
  void Restart();

  Body& component;
  Solver* solver = nullptr;
  b2Body* body = nullptr;

  // Read at each step, and so kept within the first two cache lines: a crowd waits for memory.
  Vec2 force{0};
  float torque = 0;
  std::optional<Vec2> targetPosition;
  std::optional<float> targetAngle;
  b2Vec2 startPosition{0, 0};  ///< Before this step.
  float startAngle = 0;
  bool leapt = false, continuous = true, wasAwake = false;
  bool nearSwept = false;  ///< In this step: it has a contact with a swept body, which may push it about in the sweep.
  bool unswept = false;    ///< In this step: it was wrenched, and its contacts were set aside from the sweep.
  bool simulated = true, rotationLocked = false, canSleep = true;
  float safeTravel = 0;  ///< How far it may move in a step without a sweep.
  float overhang = 0;    ///< How far its ends stick out, and so travel per radian of turn.
  BodyType type = BodyType::Dynamic;
  const Body* carrier = nullptr;  ///< The body that this kinematic one rides on.
  Vec2 stillPosition{0};          ///< Where it has stayed for the last `stillSteps`.
  float stillAngle = 0;
  int stillSteps = 0;
  float gravityScale = 1;  ///< Also compared in each frame, as people set it.

  float mass = 1, drag = 0, angularDrag = 0.05f;
  float minTurningRadius = 0;
  float ownTurningRadius = 0;  ///< What its shapes and settings give, before its joints' share.
  std::optional<Vec2> centerOfMass;
  Vec2 restingVelocity{0};  ///< Kept here while there is no solver body.
  float restingSpin = 0;

  std::vector<Collider*> colliders;
  float area = 0;  ///< Of its solid shapes.
  Vec2 scale{1};
  std::size_t slot = 0;  ///< In the solver's list.
  bool dirty = false, massDirty = false, justMade = false;

 private:
  void Create();
  void Destroy();
  void MarkJointsDirty();
  void CountStillSteps(bool driven);
};

}  // namespace kavit
