/*
 * Keeps a body's settings in its state and carries them over to the solver's b2Body, which may not
 * exist at the moment. Most setters check a number, store it, and then either write it straight to
 * the solver's body or mark the state dirty. Getters that need the solver's answer fall back on a
 * stored value, the object's pose or zero when there is no body to ask. Forces, torques and move
 * targets are only gathered in the state here, while impulses change the velocity at once.
 */
#include "engine/physics/body.h"

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"
#include "engine/scene/prefetch.h"

namespace kavit {
namespace {

// The range to which SetMass clamps. A mass of 0 would be stored as 1e-4, which keeps AddImpulse
// from dividing by zero.
constexpr float kLightest = 1e-4f, kHeaviest = 1e6f;

/// Stores a number that the solver can take. Returns whether that changed it.
bool Store(const Body& body, std::string_view what, float& setting, float value) {
  // What is stored was accepted, and people write their gravity every frame. The sign of a zero is kept as given.
  if (value == setting) return (setting = value, false);
  // The check comes first, so a refused number leaves the setting as it was and gives false, and
  // callers then skip the solver.
  return Accept(body, what, value) && std::exchange(setting, value) != value;
}

/// Whether a force would do anything. A body that is being created is not running yet, but soon will be.
bool TakesForces(const Body& body) { return body.IsDynamic() && body.Simulated() && body.Owner().Active(); }

}  // namespace

Body::Body(BodyType type) : state(*this) { state->type = type; }
Body::~Body() = default;

BodyType Body::Type() const { return state->type; }

void Body::SetType(BodyType type) {
  if (type == state->type) return;
  // Must come before the type changes: both setters return early for a static body, so the old
  // motion would stay stored.
  if (type == BodyType::Static) {
    SetVelocity({0, 0});
    SetAngularVelocity(0);
  }
  state->type = type;
  state->MarkDirty();
}

bool Body::Simulated() const { return state->simulated; }

void Body::SetSimulated(bool simulated) {
  if (std::exchange(state->simulated, simulated) != simulated) state->MarkDirty();
}

float Body::Mass() const { return state->mass; }

void Body::SetMass(float mass) {
  // The raw mass is checked before the clamp, which would turn an infinite one into 1e6 and hide
  // it from the check.
  if (Accept(*this, "mass", mass) && Store(*this, "mass", state->mass, Clamp(mass, kLightest, kHeaviest)))
    state->MarkMassDirty();
}

float Body::Inertia() const {
  const b2Body* body = state->Live();
  // Box2D gives the inertia about the body's origin, so the share due to the centre's offset is
  // taken off. With 5 about the origin, a mass of 2 and a centre 1 away, 5 - 2 * 1 leaves 3.
  return body ? body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared() : 0;
}

void Body::SetMinTurningRadius(float radius) {
  if (Store(*this, "radius", state->minTurningRadius, Clamp(radius, 0, kFarthest))) state->MarkMassDirty();
}

Vec2 Body::CenterOfMass() const {
  // A centre that was set by hand wins over the one that the solver works out.
  if (state->centerOfMass) return *state->centerOfMass;
  const b2Body* body = state->Live();
  return body ? FromSolver(body->GetLocalCenter()) : Vec2(0);
}

void Body::SetCenterOfMass(Vec2 center) {
  if (Accept(*this, "centre of mass", center, kFarthest) && std::exchange(state->centerOfMass, center) != center)
    state->MarkMassDirty();
}

Vec2 Body::WorldCenterOfMass() const {
  if (const b2Body* body = state->Live()) return FromSolver(body->GetWorldCenter());
  return Owner().Position() + Owner().WorldPose().TransformDirection(CenterOfMass());
}

float Body::Drag() const { return state->drag; }

void Body::SetDrag(float drag) {
  // A negative drag is stored as 0. As the first argument, a NaN passes through std::max and
  // reaches the check; the other way round it would become 0.
  if (Store(*this, "drag", state->drag, std::max(drag, 0.0f)) && state->body)
    state->body->SetLinearDamping(state->drag);
}

float Body::AngularDrag() const { return state->angularDrag; }

void Body::SetAngularDrag(float drag) {
  if (Store(*this, "drag", state->angularDrag, std::max(drag, 0.0f)) && state->body)
    state->body->SetAngularDamping(state->angularDrag);
}

float Body::GravityScale() const { return state->gravityScale; }

void Body::SetGravityScale(float scale) {
  if (!Store(*this, "gravity scale", state->gravityScale, scale) || !state->body) return;
  state->body->SetGravityScale(scale);
  // A sleeping body is not stepped, so the new gravity would not show until something else woke
  // it.
  WakeUp();
}

bool Body::RotationLocked() const { return state->rotationLocked; }

void Body::SetRotationLocked(bool locked) {
  if (std::exchange(state->rotationLocked, locked) != locked) state->MarkDirty();
}

void Body::SetContinuous(bool continuous) { state->continuous = continuous; }

Vec2 Body::Position() const {
  const b2Body* body = state->Live();
  return body ? FromSolver(body->GetPosition()) : Owner().SolverPose().position;
}

float Body::Rotation() const {
  const b2Body* body = state->Live();
  return body ? Degrees(body->GetAngle()) : Owner().SolverPose().angle;
}

void Body::MovePosition(Vec2 position) {
  // Only notes the target, so Position() does not change by this call. Without a live body the
  // request is dropped.
  if (Accept(*this, "position", position, kFarthest) && state->Live()) state->targetPosition = position;
}

void Body::MoveRotation(float angle) {
  if (Accept(*this, "rotation", angle) && state->Live()) state->targetAngle = angle;
}

Vec2 Body::Velocity() const {
  return state->body ? FromSolver(state->body->GetLinearVelocity()) : state->restingVelocity;
}

void Body::SetVelocity(Vec2 velocity) {
  // Setting the velocity that it already has ends here, and so does not start `stillSteps` again.
  if (IsStatic() || !Accept(*this, "velocity", velocity) || velocity == Velocity()) return;
  if (b2Body* body = state->Live()) body->SetLinearVelocity(ToSolver(velocity));
  // Stored beside the solver's own, as Velocity() answers from it while there is no body.
  state->restingVelocity = velocity;
  state->stillSteps = 0;
}

float Body::AngularVelocity() const {
  return state->body ? Degrees(state->body->GetAngularVelocity()) : state->restingSpin;
}

void Body::SetAngularVelocity(float spin) {
  if (IsStatic() || RotationLocked() || !Accept(*this, "spin", spin) || spin == AngularVelocity()) return;
  // Degrees per second here, radians in the solver: 180 becomes about 3.14.
  if (b2Body* body = state->Live()) body->SetAngularVelocity(Radians(spin));
  state->restingSpin = spin;
  state->stillSteps = 0;
}

Vec2 Body::VelocityAt(Vec2 point) const {
  // The spin adds a part at right angles to the arm from the centre of mass. At 90 degrees per
  // second, a point 2 to the right gains about 3.14 upwards in y.
  return Velocity() + Radians(AngularVelocity()) * Perpendicular(point - WorldCenterOfMass());
}

void Body::AddForce(Vec2 force) {
  if (TakesForces(*this) && Accept(*this, "force", force)) state->force += force;
}

void Body::AddForceAt(Vec2 force, Vec2 point) {
  // Both are checked before either is used, or a refused point would leave the force applied
  // without its torque.
  if (!Accept(*this, "force", force) || !Accept(*this, "position", point, kFarthest)) return;
  AddForce(force);
  // A force of (0, 3) applied 2 to the right of the centre gives a torque of 2 * 3 = 6.
  AddTorque(Cross(point - WorldCenterOfMass(), force));
}

void Body::AddRelativeForce(Vec2 force) { AddForce(Owner().SolverPose().TransformDirection(force)); }

void Body::AddTorque(float torque) {
  if (TakesForces(*this) && Accept(*this, "torque", torque)) state->torque += torque;
}

void Body::AddImpulse(Vec2 impulse) {
  // An impulse of 6 on a mass of 2 adds a speed of 3. Unlike AddForce, this does not ask whether
  // the body is simulated or its object active.
  if (IsDynamic() && Accept(*this, "force", impulse)) SetVelocity(Velocity() + impulse / Mass());
}

void Body::AddImpulseAt(Vec2 impulse, Vec2 point) {
  if (!Accept(*this, "force", impulse) || !Accept(*this, "position", point, kFarthest)) return;
  AddImpulse(impulse);
  AddAngularImpulse(Cross(point - WorldCenterOfMass(), impulse));
}

void Body::AddAngularImpulse(float impulse) {
  // Inertia is 0 without a live body, and in Box2D also where rotation is fixed; the impulse is
  // then ignored. Otherwise 2 on an inertia of 4 adds half a radian, about 28.6 degrees, per
  // second.
  if (const float inertia = Inertia(); inertia > 0) SetAngularVelocity(AngularVelocity() + Degrees(impulse / inertia));
}

void Body::ForeseeMotion() const { Prefetch(state->body, 3); }

bool Body::IsAwake() const {
  const b2Body* body = state->Live();
  return body && !IsStatic() && body->IsAwake();
}

void Body::WakeUp() {
  if (state->body) Rouse(*state->body);
}

void Body::SetCanSleep(bool canSleep) {
  state->canSleep = canSleep;
  if (state->body) state->body->SetSleepingAllowed(canSleep);
}

std::span<Collider* const> Body::Colliders() const {
  // The result is dropped: the call is made for what it does to the state before `colliders` is
  // read.
  state->Live();
  return state->colliders;
}

bool Body::IsTouchingAnything() const {
  return std::ranges::any_of(Colliders(), [](const Collider* collider) {
    const ColliderState& own = ColliderState::Of(*collider);
    // A pair's next depends on whose list is being walked, so the collider's own state is passed
    // along.
    for (const ContactPair* pair = own.pairs; pair; pair = pair->Next(own))
      if (pair->announced && !pair->trigger) return true;
    return false;
  });
}

// Holds one entry for each pair, so a collider that touches two of this body's colliders is listed
// twice.
std::vector<Collider*> Body::Touching() const {
  std::vector<Collider*> touching;
  for (const Collider* collider : Colliders()) {
    const ColliderState& own = ColliderState::Of(*collider);
    for (const ContactPair* pair = own.pairs; pair; pair = pair->Next(own))
      if (pair->announced && !pair->trigger) touching.push_back(&pair->Other(own).component);
  }
  return touching;
}

void Body::OnEnable() {
  state->solver = &Solver::Current();
  state->MarkTreeDirty();
}

void Body::OnDisable() { state->MarkTreeDirty(); }

void Body::OnDestroy() {
  state->MarkTreeDirty();
  // Syncs at once, while the body and its state still exist, instead of leaving the tree marked
  // for later.
  Solver::Current().Sync();
}

void Body::OnMoved() { state->MarkDirty(); }
void Body::OnReparented() { state->MarkDirty(); }

}  // namespace kavit
