/*
 * Keeps the settings of a joint apart from the Box2D joint that the solver works with. Setters
 * store a value and mark the state dirty, and a change of partner also clears `configured`, on
 * which the automatic anchor and the turned angle depend. Enabling lists the state with the
 * solver, and disabling unbuilds the joint and takes it off the lists again.
 */
#include "engine/physics/joint.h"

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"
#include "engine/scene/prefetch.h"

namespace kavit {

Joint::Joint() : state(*this) {}
Joint::~Joint() = default;

Body* Joint::AttachedBody() const { return Get<Body>(); }

Body* Joint::ConnectedBody() const {
  Body* body = state->connected;
  // The reference may still point to a body that is already destroyed, which callers get as null.
  return body && !body->Destroyed() ? body : nullptr;
}

void Joint::SetConnectedBody(Body* body) {
  // While `toWorld` is set, even an equal pointer must go on, to clear the flag and configure the
  // joint anew.
  if (!state->toWorld && body == state->connected.Ptr()) return;
  state->connected = body;
  state->toWorld = false;
  Reconfigure();
}

void Joint::Connect(Body& body, Vec2 anchor) {
  // The body goes first: a new one clears `configured`, so SetAnchor does not measure a connected
  // anchor too early.
  SetConnectedBody(&body);
  SetAnchor(anchor);
}

Vec2 Joint::Anchor() const { return state->anchor; }

void Joint::SetAnchor(Vec2 anchor) {
  if (!Accept(*this, "joint anchor", anchor, kFarthest) || std::exchange(state->anchor, anchor) == anchor) return;
  if (state->autoAnchor && state->configured) state->connectedAnchor = state->PointUnderAnchor();
  MarkChanged();
}

Vec2 Joint::ConnectedAnchor() const {
  // Until the joint is configured an automatic anchor is measured on each call; afterwards the
  // stored one holds, even if the bodies drift.
  return state->autoAnchor && !state->configured ? state->PointUnderAnchor() : state->connectedAnchor;
}

void Joint::SetConnectedAnchor(Vec2 anchor) {
  if (!Accept(*this, "joint anchor", anchor, kFarthest)) return;
  // Cleared even when the value is unchanged, so that a later SetAnchor leaves this anchor alone.
  state->autoAnchor = false;
  if (std::exchange(state->connectedAnchor, anchor) != anchor) MarkChanged();
}

void Joint::SetAutoConnectedAnchor(bool automatic) {
  // Switching off keeps the last measured anchor. Switching on before configuration needs no work,
  // as ConnectedAnchor measures until then.
  if (std::exchange(state->autoAnchor, automatic) == automatic || !automatic || !state->configured) return;
  state->connectedAnchor = state->PointUnderAnchor();
  MarkChanged();
}

Vec2 Joint::WorldAnchor() const { return Owner().TransformPoint(Anchor()); }

Vec2 Joint::WorldConnectedAnchor() const {
  // Without a connected body the anchor already is a point in the world.
  return state->connected ? state->connected->Owner().TransformPoint(ConnectedAnchor()) : ConnectedAnchor();
}

void Joint::SetRestAngle(float degrees) {
  state->autoRestAngle = false;
  Set(state->unmirroredRestAngle, degrees);
}

bool Joint::CollisionEnabled() const { return state->collide; }
void Joint::SetCollisionEnabled(bool enabled) { Set(state->collide, enabled); }

void Joint::Reconfigure() {
  state->configured = false;
  MarkChanged();
}

void Joint::ForeseeMeasuring() const {
  Prefetch(state->joint, 4);
  state->connected.Foresee(5);
}

// Until a joint has been solved, Box2D multiplies its zero impulse by a direction that it has not set.
Vec2 Joint::ReactionForce() const {
  // Box2D keeps impulses and takes the inverse step to make forces of them: at a step of 0.02, an
  // impulse of 1 reads as 50.
  const Vec2 force = state->joint ? FromSolver(state->joint->GetReactionForce(1 / Time::kStep)) : Vec2(0);
  return IsFinite(force) ? force : Vec2(0);
}

float Joint::ReactionTorque() const { return state->joint ? state->joint->GetReactionTorque(1 / Time::kStep) : 0; }

void Joint::Break() {
  // The flag is set before the message, so a listener that calls Break again does not cause a
  // second one.
  if (Destroyed() || std::exchange(state->broken, true)) return;
  Owner().Send(&JointBreakListener::OnJointBreak, *this);
  Remove();
}

void Joint::Set(float& setting, float value) {
  // A refused value stops at the first test and leaves the setting as it was.
  if (Accept(*this, "joint setting", value) && std::exchange(setting, value) != value) MarkChanged();
}

void Joint::Set(bool& setting, bool value) {
  if (std::exchange(setting, value) != value) MarkChanged();
}

void Joint::MarkChanged() { state->MarkDirty(); }
bool Joint::IsConfigured() const { return state->configured; }

float Joint::TurnedAngle(float near) const {
  if (!state->configured) return 0;
  const float connected = state->connected ? state->connected->Owner().SolverAngle() : 0;
  // Picks the whole turn closest to `near`: for a measured -5 and a `near` of 350, -355 wraps to 5
  // and the result is 355.
  return near + WrapAngle(connected - state->component.Owner().SolverAngle() - state->RestAngle() - near);
}

float Joint::ScaleAlong(Vec2 localDirection) const {
  if (!followsScale) return 1;
  // Mirroring must not make a length negative. A scale of (-4, 9) gives 4 along x, and 6 for the
  // zero vector.
  const Vec2 scale = glm::abs(Owner().WorldScale());
  // Along no direction in particular, it grows as the root of the object's area does.
  return localDirection == Vec2(0) ? std::sqrt(scale.x * scale.y) : Length(Normalized(localDirection) * scale);
}

void Joint::SetBreakForce(float force) {
  breakForce = force;
  // A joint that is not running is left off the list, since OnEnable lists it by the limits it
  // then has.
  if (Running()) state->ListAsBreakable(MayBreak());
}

void Joint::SetBreakTorque(float torque) {
  breakTorque = torque;
  if (Running()) state->ListAsBreakable(MayBreak());
}

void Joint::OnEnable() {
  state->solver = &Solver::Current();
  // Read before the push, the size is the index that this state is about to get.
  state->slot = state->solver->joints.size();
  state->solver->joints.push_back(&*state);
  state->ListAsBreakable(MayBreak());
  state->MarkDirty();
}

void Joint::OnDisable() {
  // The solver holds plain pointers to this state, so all that OnEnable registered must go before
  // the joint does.
  state->Unbuild();
  state->ListAsBreakable(false);
  RemoveSlotted(state->solver->joints, *state);
}

}  // namespace kavit
