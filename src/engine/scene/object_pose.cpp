// An object keeps both its local and its world pose up to date, so that reading either is cheap. Only after the solver
// has moved it is the local one left to be worked out when someone asks.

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
  Pose pose = world;
  pose.position = position;
  pose.SetAngle(degrees);
  if (pose == world || !Accepts(pose)) return;
  Carry(pose);
  localIsStale = true;
  LocalPose();
}

void Object::SetWorldScale(Vec2 scale) {
  SetLocalScale(parent ? parent->world.ToLocal({.scale = scale}).scale : scale);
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
  const Pose newWorld = parent ? parent->world.ToWorld(pose) : pose;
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
  if (std::exchange(simulated, value) == value) return;
  if (parent) parent->unsimulatedChildren += value ? -1 : 1;
  if (value) return;
  CurrentScene().smoothing.Forget(*this);
  LocalPose();
}

void Object::MoveBySolver(Vec2 position, float degrees, Vec2 right) {
  CurrentScene().smoothing.Track(*this);
  Place(position, degrees, right);
}

Pose Object::SolverPose() const {
  if (smoothingSlot >= 0) return CurrentScene().smoothing.LatestPose(*this);
  return parent && !simulated ? parent->SolverPose().ToWorld(LocalPose()) : world;
}

void Object::Place(Vec2 position, float degrees, Vec2 right) {
  world.position = position;
  world.angle = degrees;
  world.right = right;
  localIsStale = true;
  if (!simulated) LocalPose();
  ++solverMoves;
  CarryUnsimulated();
}

// The simulated children are left alone: each finds out from `solverMoves` that its local pose is stale. In a crowd
// they are far apart in memory, and touching them all at every step would cost more than the rest of the move.
void Object::CarryUnsimulated() {
  if (unsimulatedChildren == 0) return;
  for (Object* child : children) {
    if (child->simulated) continue;
    child->world = world.ToWorld(child->local);
    child->NoteLocalFits();
    ++child->solverMoves;
    child->CarryUnsimulated();
  }
}

}  // namespace kavit
