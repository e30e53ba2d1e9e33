// An object keeps both its local and its world pose up to date, so that reading either is cheap. Only after the solver
// has moved a body is the rest left to be worked out when someone asks: the body's local pose, and the world pose of
// whatever it carries that is not simulated itself.

#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace kavit {
namespace {

/// Far beyond any map, and small enough that products of poses stay finite.
constexpr float kLargest = 1e9f;

bool IsSane(float value) { return std::abs(value) <= kLargest; }

}  // namespace

const Pose& Object::LocalPose() const {
  if (parent) parent->Fresh();
  // One that is carried holds its local pose as the true one, and its world pose catches up with it here.
  if (!simulated) Fresh();
  const bool parentMoved = parent && parent->solverMoves != parentMovesSeen;
  if (std::exchange(localIsStale, false) || parentMoved) {
    const Pose fresh = parent ? parent->world.ToLocal(world) : world;
    local.position = fresh.position;
    local.angle = fresh.angle;
    local.right = fresh.right;
    NoteLocalFits();
  }
  return local;
}

bool Object::Accepts(const Pose& pose) const {
  if (IsSane(pose.position.x) && IsSane(pose.position.y) && IsSane(pose.z) && IsSane(pose.angle) &&
      IsSane(pose.scale.x) && IsSane(pose.scale.y))
    return true;
  Log::ErrorOnce("{}: refused a pose that is not finite or far too large", name);
  return false;
}

void Object::SetPose(Vec2 position, float degrees) {
  Pose pose = Fresh();
  pose.position = position;
  pose.SetAngle(degrees);
  if (pose == world || !Accepts(pose)) return;
  Carry(pose);
  localIsStale = true;
  LocalPose();
}

void Object::SetWorldScale(Vec2 scale) {
  SetLocalScale(parent ? parent->Fresh().ToLocal({.scale = scale}).scale : scale);
}

void Object::SetLocalPosition(Vec2 position) {
  Pose pose = LocalPose();
  pose.position = position;
  SetLocal(pose);
}

void Object::SetLocalZ(float z) {
  Pose pose = LocalPose();
  pose.z = z;
  SetLocal(pose);
}

void Object::SetLocalAngle(float degrees) {
  Pose pose = LocalPose();
  pose.SetAngle(degrees);
  SetLocal(pose);
}

void Object::SetLocalScale(Vec2 scale) {
  Pose pose = LocalPose();
  pose.scale = scale;
  SetLocal(pose);
}

void Object::SetLocal(const Pose& pose) {
  if (pose == local) return;
  const Pose newWorld = parent ? parent->Fresh().ToWorld(pose) : pose;
  if (!Accepts(pose) || !Accepts(newWorld)) return;
  local = pose;
  NoteLocalFits();
  Carry(newWorld);
}

void Object::Carry(const Pose& newWorld) {
  for (const Object* child : children) child->LocalPose();
  if (smoothed || smoothingSlot >= 0) CurrentScene().smoothing.NoteWrite(*this, newWorld);
  world = newWorld;
  for (const auto& component : components)
    if (component->info->hearsMoves && component->running) component->OnMoved();
  for (Object* child : children) child->Carry(world.ToWorld(child->local));
}

void Object::SetSimulated(bool value) {
  if (simulated == value) return;
  // Both poses are brought up to date the way that it has kept them so far, before it keeps them the other way.
  LocalPose();
  simulated = value;
  carried = parent && !simulated;
  if (value) return;
  CurrentScene().smoothing.Forget(*this);
  NoteLocalFits();
}

void Object::MoveBySolver(Vec2 position, float degrees, Vec2 right) {
  CurrentScene().smoothing.Track(*this);
  Place(position, degrees, right);
}

void Object::UnwindBySolver(float degrees) {
  if (smoothingSlot >= 0) CurrentScene().smoothing.Unwind(*this, degrees);
  Place(world.position, world.angle - degrees, world.right);
}

Pose Object::SolverPose() const {
  if (smoothingSlot >= 0) return CurrentScene().smoothing.LatestPose(*this);
  return parent && !simulated ? parent->SolverPose().ToWorld(LocalPose()) : world;
}

float Object::SolverAngle() const {
  if (smoothingSlot >= 0) return CurrentScene().smoothing.LatestAngle(*this);
  return parent && !simulated ? SolverPose().angle : world.angle;
}

void Object::Place(Vec2 position, float degrees, Vec2 right) {
  if (!simulated) Fresh();
  world.position = position;
  world.angle = degrees;
  world.right = right;
  localIsStale = true;
  if (!simulated) LocalPose();
  ++solverMoves;
  ++solverPlacings;
}

// No child is visited by a move: each finds out from `solverMoves` that it is behind. Those carried by the bodies of a
// crowd or a machine are far apart in memory, and are moved several times a frame (before, by and between steps), but
// most are read once at most.
void Object::CatchUp() const {
  const Pose& above = parent->Fresh();
  seenPlacings = solverPlacings;
  if (parent->solverMoves == parentMovesSeen) return;
  world = above.ToWorld(local);
  NoteLocalFits();
  ++solverMoves;
}

}  // namespace kavit
