#include "engine/physics/solver/body_state.h"

#include <cmath>
#include <numbers>

#include "engine/physics/solver/footprint.h"
#include "engine/physics/solver/joint_state.h"
#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

b2BodyType ToSolver(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// A limb, 0.1 units thick, is swept from 5 units a second on. Thicker bodies must not sink in past their middle.
float SafeTravel(float thickness) {
  return std::max(Clamp(thickness + 2 * b2_polygonRadius, 0.04f, 0.1f), thickness / 2);
}

/// A joint can hold a body this many turning radii from its centre of mass; past that the body's share of the load
/// at the anchor is so small against its partner's that the solver's iterations never settle, and the pair is flung
/// ever further: a cap pinned to a gun a long way off, say, or a speck welded at the end of a long arm. Such a body
/// turns as if its mass were spread out towards the anchor. No anchor on a body of even density is that far out.
constexpr float kLeversPerTurningRadius = 4;

/// From the centre of mass to the farthest anchor of the body's joints.
float JointReach(const b2Body& body, Vec2 center) {
  float reach = 0;
  for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    const JointFrame& frame = JointState::Of(*edge->joint).frame;
    reach = std::max(reach, Distance(frame.own == &body ? frame.anchor : frame.connectedAnchor, center));
  }
  return reach;
}

}  // namespace

void BodyState::MarkDirty() {
  if (!solver || (!body && !component.Running()) || std::exchange(dirty, true)) return;
  solver->dirtyBodies.push_back(this);
}

void BodyState::MarkTreeDirty() {
  MarkDirty();
  component.Owner().ForEachInChildren<Body>([](Body& below) { Of(below).MarkDirty(); });
  component.Owner().ForEachInChildren<Collider>([](Collider& below) { ColliderState::Of(below).MarkDirty(); });
}

void BodyState::Refresh() {
  dirty = false;
  Object& object = component.Owner();
  if (!component.Running() || !simulated) return Destroy();
  const Pose pose = object.SolverPose();
  const bool moved = !body || IsDisplaced(*body, pose);
  if (moved && !Accept(component, "position", pose.position, kFarthest)) return;

  const Body* oldCarrier = carrier;
  carrier = type == BodyType::Kinematic && object.Parent() ? object.Parent()->GetInParents<Body>() : nullptr;
  object.SetSimulated(!carrier);
  if (!body) Create();
  if (carrier != oldCarrier) solver->Refilter(*body);
  if (body->GetType() != ToSolver(type)) {
    body->SetType(ToSolver(type));
    solver->retouched = true;
    MarkMassDirty();
  }
  if (body->IsFixedRotation() != rotationLocked) {
    body->SetFixedRotation(rotationLocked);
    MarkMassDirty();
  }
  if (moved) solver->Teleport(*body, pose);
  const bool resized = std::exchange(scale, pose.scale) != pose.scale;
  if (moved || resized) MarkJointsDirty();
}

void BodyState::Create() {
  b2BodyDef def;
  def.type = ToSolver(type);
  def.linearDamping = drag;
  def.angularDamping = angularDrag;
  def.gravityScale = gravityScale;
  def.allowSleep = canSleep;
  def.fixedRotation = rotationLocked;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body = solver->world.CreateBody(&def);
  slot = solver->bodies.size();
  solver->bodies.push_back(this);
  solver->bodiesAppeared = justMade = true;
  MarkMassDirty();
  component.Owner().ForEachInChildren<Collider>([](Collider& below) { ColliderState::Of(below).MarkDirty(); });
}

void BodyState::Destroy() {
  force = Vec2(0);
  torque = 0;
  targetPosition.reset();
  targetAngle.reset();
  if (!body) return;
  restingVelocity = FromSolver(body->GetLinearVelocity());
  restingSpin = Degrees(body->GetAngularVelocity());
  while (!colliders.empty()) {
    ColliderState& collider = ColliderState::Of(*colliders.back());
    collider.MarkDirty();
    collider.Detach();
  }
  while (const b2JointEdge* edge = body->GetJointList()) JointState::Of(*edge->joint).Unbuild();
  solver->world.DestroyBody(std::exchange(body, nullptr));
  RemoveSlotted(solver->bodies, *this);
  // A successor on the same object may be in the solver already.
  const Body* successor = component.Get<Body>();
  if (!successor || !Of(*successor).body) component.Owner().SetSimulated(false);
}

void BodyState::Restart() {
  Log::ErrorOnce("{}: its motion was too violent to follow, so it was stopped", component.Describe());
  Destroy();
  restingVelocity = Vec2(0);
  restingSpin = 0;
  MarkDirty();
}

void BodyState::MarkJointsDirty() {
  for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
    JointState::Of(*edge->joint).MarkDirty();
}

void BodyState::MarkMassDirty() {
  if (body && !std::exchange(massDirty, true)) solver->dirtyMasses.push_back(this);
}

void BodyState::ApplyMass() {
  massDirty = false;
  if (!body) return;
  const Footprint footprint = MeasureFootprint(*body);
  const Vec2 center = centerOfMass.value_or(footprint.center);
  // Box2D wants the inertia about the origin and takes the offset's share off again; rounding must leave some over.
  const float offsetShare = LengthSquared(center);
  const float ownSpread = std::max({footprint.spread + LengthSquared(center - footprint.center),
                                    minTurningRadius * minTurningRadius, 1e-4f * offsetShare, 1e-6f});
  ownTurningRadius = std::sqrt(ownSpread);
  const float leverRadius = JointReach(*body, center) / kLeversPerTurningRadius;
  const float spread = std::max(ownSpread, leverRadius * leverRadius);
  const b2MassData data{mass, ToSolver(center), mass * (spread + offsetShare)};
  body->SetMassData(&data);
  if (std::exchange(justMade, false)) {
    body->SetLinearVelocity(ToSolver(restingVelocity));
    body->SetAngularVelocity(rotationLocked ? 0 : Radians(restingSpin));
  }

  const float thickness = footprint.length > 0 ? footprint.area / footprint.length : 0;
  safeTravel = footprint.length > 0 ? SafeTravel(thickness) : kUnlimited;
  overhang = (footprint.length - thickness) / 2;
  area = footprint.area;
  solver->Wake(*body);
  MarkJointsDirty();  // Springs are as stiff as their bodies are heavy.
}

void BodyState::NoteJointLever(float lever) {
  if (lever > kLeversPerTurningRadius * ownTurningRadius) MarkMassDirty();
}

bool BodyState::PrepareStep() {
  startPosition = body->GetPosition();
  startAngle = body->GetAngle();
  if (type == BodyType::Static) return false;
  if (targetPosition)
    body->SetLinearVelocity(ToSolver((*targetPosition - FromSolver(body->GetPosition())) / Time::kStep));
  if (targetAngle && !rotationLocked)
    body->SetAngularVelocity(Radians(DeltaAngle(Degrees(body->GetAngle()), *targetAngle)) / Time::kStep);
  if (carrier) {
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0);
  }
  if (force != Vec2(0)) body->ApplyForceToCenter(ToSolver(force), true);
  if (torque != 0) body->ApplyTorque(torque, true);
  return wasAwake = body->IsAwake();
}

// Box2D closes the gap of a hinge or a weld at once, whatever its width. Joints that contradict each other, such as a
// long weld between two limbs, then overshoot further with every step until the numbers overflow.
bool BodyState::LimitLeap() {
  constexpr float kLongestLeap = 1.5f * b2_maxTranslation, kLeapAllowed = 0.5f;
  const b2Vec2 leap = body->GetPosition() - startPosition;
  const bool leaps = leap.LengthSquared() > kLongestLeap * kLongestLeap;
  if (!std::exchange(leapt, leaps) || !leaps) return false;
  body->SetTransform(startPosition + kLeapAllowed / leap.Length() * leap, startAngle);
  return true;
}

void BodyState::Unwind() {
  const float angle = body->GetAngle();
  // A carried body's angle is its carrier's, and a sleeper's is not passed on.
  if (carrier || !body->IsAwake() || !IsFinite(angle)) return;
  const double turns = std::round(double(angle) / (2 * std::numbers::pi));
  const auto unwound = float(double(angle) - turns * 2 * std::numbers::pi);
  body->SetTransform(body->GetPosition(), unwound);
  stillAngle += unwound - angle;
  component.Owner().UnwindBySolver(float(turns * 360));
  MarkJointsDirty();
}

Vec2 BodyState::StepVelocity() const { return FromSolver(body->GetLinearVelocity()) + force * (Time::kStep / mass); }

float BodyState::StepTurn() const { return std::abs(body->GetAngularVelocity()) * overhang * Time::kStep; }

bool BodyState::IsFast() const { return continuous && Length(StepVelocity()) * Time::kStep + StepTurn() > safeTravel; }

// A sweep also keeps what lands from sinking into the ground, so only a body that has moved less than the solver's slop
// is spared it.
bool BodyState::NeedsSweep() const {
  if (body->IsBullet()) return true;
  if (!continuous) return false;
  const float travel = Distance(FromSolver(body->GetPosition()), FromSolver(startPosition)) +
                       std::abs(body->GetAngle() - startAngle) * overhang;
  return travel > std::min(safeTravel, b2_linearSlop);
}

bool BodyState::MayHavePassedThrough(const BodyState& other) const {
  if (!continuous || !other.continuous) return false;
  const auto travel = [](const BodyState& state) {
    return FromSolver(state.body->GetWorldCenter()) - FromSolver(state.StartCenter());
  };
  const auto turn = [](const BodyState& state) {
    return std::abs(state.body->GetAngle() - state.startAngle) * state.overhang;
  };
  return Length(travel(*this) - travel(other)) + turn(*this) + turn(other) > std::min(safeTravel, other.safeTravel);
}

bool BodyState::IsWrenched() const {
  constexpr float kMostTurn = b2_maxRotation + 3 * b2_maxAngularCorrection;
  return std::abs(body->GetAngle() - startAngle) > kMostTurn;
}

void BodyState::CountStillSteps(bool driven) {
  const Vec2 position = FromSolver(body->GetPosition());
  const bool stayed = Distance(position, stillPosition) < 0.01f && std::abs(body->GetAngle() - stillAngle) < Radians(1);
  stillSteps = stayed && wasAwake && canSleep && !driven ? stillSteps + 1 : 0;
  if (stillSteps > 0) return;
  stillPosition = position;
  stillAngle = body->GetAngle();
}

void BodyState::FinishStep() {
  CountStillSteps(force != Vec2(0) || torque != 0 || targetPosition || targetAngle);
  force = Vec2(0);
  torque = 0;
  if (std::exchange(targetPosition, std::nullopt)) body->SetLinearVelocity(b2Vec2_zero);
  if (std::exchange(targetAngle, std::nullopt)) body->SetAngularVelocity(0);
  if (carrier) return MarkDirty();
  if (type == BodyType::Static || !(wasAwake || body->IsAwake())) return;
  const b2Transform& transform = body->GetTransform();
  component.Owner().MoveBySolver(FromSolver(transform.p), Degrees(body->GetAngle()), {transform.q.c, transform.q.s});
}

}  // namespace kavit
