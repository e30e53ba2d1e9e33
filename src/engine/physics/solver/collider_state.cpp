/*
 * Keeps a collider's Box2D fixtures in step with its component. A change sets a flag and queues
 * the collider with the solver; the later refresh picks a host, either the nearest body's solver
 * body or a static one of the collider's own, and rebuilds the fixtures if the shapes or the pose
 * against that host differ. A body's solver body must be made before its colliders are refreshed,
 * or they drop out of the world.
 */
#include "engine/physics/solver/collider_state.h"

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

/// Against the unscaled frame of `ancestor`. Put together from local poses, which carry no rounding from the world's.
Pose PoseWithin(const Object& object, const Object& ancestor) {
  // Scale alone, as the host carries position and rotation. Scenery asks for its pose within
  // itself, so moving it teleports the host and leaves the fixtures be.
  if (&object == &ancestor) return {.scale = ancestor.WorldScale()};
  return PoseWithin(*object.Parent(), ancestor).ToWorld(object.LocalPose());
}

bool IsSamePlace(const Pose& a, const Pose& b) {
  return NearlyEqual(a.position, b.position) && NearlyEqual(a.right, b.right) && NearlyEqual(a.scale, b.scale);
}

}  // namespace

void ColliderState::MarkDirty() {
  // A collider that has stopped running is still queued while it has a host, so that the refresh
  // can take it out.
  if (!solver || (!host && !component.Running()) || std::exchange(dirty, true)) return;
  solver->dirtyColliders.push_back(this);
}

void ColliderState::MarkFilterDirty() {
  filterDirty = true;
  MarkDirty();
}

void ColliderState::Refresh() {
  dirty = false;
  const Object& object = component.Owner();
  const Body* nearest = component.AttachedBody();
  BodyState* newBody = nearest ? &BodyState::Of(*nearest) : nullptr;
  if (!component.Running() || (newBody && !newBody->body)) return Detach();
  if (host && newBody != body) Detach();
  layer = object.Layer();

  if (newBody) {
    if (!host) Attach(newBody);
  } else {
    const Pose pose = object.SolverPose();
    if (!Accept(component, "position", pose.position, kFarthest)) return Detach();
    if (!host) Attach(nullptr);
    if (IsDisplaced(*host, pose)) solver->Teleport(*host, pose);
  }

  const Pose pose = PoseWithin(object, nearest ? nearest->Owner() : object);
  const bool refilter = std::exchange(filterDirty, false);
  if (std::exchange(reshaped, false) || !IsSamePlace(pose, builtPose))
    Build(pose);
  else if (refilter)
    solver->Refilter(*host);
}

void ColliderState::Attach(BodyState* newBody) {
  body = newBody;
  // The new host has no fixtures of this collider yet, even if the pose equals the `builtPose`
  // left from the last one.
  reshaped = true;
  if (body) {
    host = body->body;
    body->colliders.push_back(&component);
  } else {
    const b2BodyDef scenery;
    host = solver->world.CreateBody(&scenery);
  }
}

void ColliderState::Detach() {
  if (!host) return;
  ClearFixtures();
  if (body)
    std::erase(body->colliders, &component);
  else
    solver->world.DestroyBody(host);
  body = nullptr;
  host = nullptr;
}

void ColliderState::ListShapes(const Pose& pose, ShapeList& shapes) const {
  Pose frame = pose;
  frame.position = pose.TransformPoint(offset);
  shapes.Reset(frame);
  component.AddShapes(shapes);
}

void ColliderState::Build(const Pose& pose) {
  ClearFixtures();
  // Noted even if no shape proves usable, so that a bad shape is not tried again until it or its
  // pose changes.
  builtPose = pose;
  ShapeList& shapes = solver->scratchShapes;
  ListShapes(pose, shapes);
  if (shapes.Empty()) return Log::ErrorOnce("{}: its shape has no area or no usable size", component.Describe());

  const PhysicsMaterial surface = material ? *material : PhysicsMaterial{};
  b2FixtureDef def;
  def.friction = Accept(component, "friction", surface.friction) ? std::max(surface.friction, 0.0f) : 0;
  def.restitution = Accept(component, "bounce", surface.bounce) ? Clamp01(surface.bounce) : 0;
  def.isSensor = trigger;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  shapes.ForEach([&](const b2Shape& shape) {
    def.shape = &shape;
    fixtures.push_back(host->CreateFixture(&def));
  });
  if (trigger)
    solver->triggers.push_back(this);
  else if (!body)
    solver->Wake(*host);
}

void ColliderState::ClearFixtures() {
  solver->disturbed = true;
  if (body) body->MarkMassDirty();
  // Asks the fixture, as `trigger` may have changed since it was built.
  if (!fixtures.empty() && fixtures.front()->IsSensor()) std::erase(solver->triggers, this);
  near.clear();
  solver->ForgetNear(*this);
  for (const ContactPair* pair = pairs; pair; pair = pair->Next(*this))
    if (b2Body* other = pair->Other(*this).host; other && !pair->trigger) Rouse(*other);
  // This ends Box2D's contacts but leaves the pairs open, so a rebuild alone raises no exit and
  // enter.
  for (b2Fixture* fixture : fixtures) host->DestroyFixture(fixture);
  fixtures.clear();
}

}  // namespace kavit
