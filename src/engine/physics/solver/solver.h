#pragma once

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include <array>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/physics/solver/body_state.h"
#include "engine/physics/solver/collider_state.h"
#include "engine/physics/solver/contact_book.h"
#include "engine/physics/solver/convert.h"
#include "engine/physics/solver/joint_state.h"
#include "engine/physics/solver/shape_list.h"
#include "engine/scene/object.h"

namespace kavit {

class Effector;

/// Box2D's world, and the lists that keep it in line with the components. Those only note that they have changed;
/// `Sync` applies the sum before anything reads the world, so a change that is taken back costs and disturbs nothing.
class Solver final : private b2ContactFilter {
 public:
  Solver();
  static Solver& Current();

  /// Brings bodies and colliders up to date. Joints wait for `SyncJoints`, so a query does not start them early.
  void Sync() {
    if (!dirtyBodies.empty() || !dirtyColliders.empty() || !dirtyMasses.empty()) ApplyChanges();
  }
  void SyncJoints();
  void Step();

  void Teleport(b2Body& body, const Pose& pose);
  /// Wakes the body; for one that is not dynamic, whatever is near it too.
  void Wake(b2Body& body);
  /// Has the solver decide anew what the body collides with.
  void Refilter(b2Body& body);
  /// Drops the collider's fixtures from what triggers keep near them, before they go.
  void ForgetNear(const ColliderState& collider);

  /// Calls `visit` with each fixture whose bounds may reach into the box.
  template <class Visit>
  void ForEachFixtureIn(const b2AABB& box, Visit&& visit) const {
    struct Callback {
      bool QueryCallback(int proxy) {
        visit(solver.FixtureOf(proxy));
        return true;
      }
      const Solver& solver;
      Visit& visit;
    } callback{*this, visit};
    BroadPhase().Query(&callback, box);
  }
  /// Whether `test` holds for a fixture whose bounds may reach into the box. It stops at the first.
  template <class Test>
  bool AnyFixtureIn(const b2AABB& box, Test&& test) const {
    struct Callback {
      bool QueryCallback(int proxy) { return !(found = test(solver.FixtureOf(proxy))); }
      const Solver& solver;
      Test& test;
      bool found = false;
    } callback{*this, test};
    BroadPhase().Query(&callback, box);
    return callback.found;
  }
  const b2BroadPhase& BroadPhase() const { return world.GetContactManager().m_broadPhase; }
  b2Fixture& FixtureOf(int proxy) const {
    return *static_cast<b2FixtureProxy*>(BroadPhase().GetUserData(proxy))->fixture;
  }

  ContactBook contacts;
  b2World world{{0, -9.8f}};
  b2Body* ground = nullptr;  ///< What joints to the world hold on to.
  std::array<LayerMask, kLayerCount> collisionMasks;

  std::vector<BodyState*> bodies;
  std::vector<JointState*> joints;
  std::vector<JointState*> breakable;  ///< Those of `joints` that can break.
  std::vector<ColliderState*> triggers;
  std::vector<Effector*> effectors;

  std::vector<BodyState*> dirtyBodies, dirtyMasses;
  std::vector<ColliderState*> dirtyColliders;
  std::vector<Ref<Joint>> dirtyJoints;
  bool bodiesAppeared = false;  ///< Since joints were last built: some may have been waiting for them.
  bool disturbed = false;       ///< Code has changed the world since the last step.
  bool retouched = false;       ///< Since the last step, the filter or type of a body has changed.

  std::uint64_t colliderCount = 0;
  /// Counts what may have changed the shapes that a query meets: steps, and whatever code made, moved or removed.
  std::uint64_t changes = 0;
  ShapeList scratchShapes;
  std::pmr::unsynchronized_pool_resource resultMemory{{.largest_required_pool_block = 1 << 16}};
  std::chrono::nanoseconds solverTime{0};

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  bool Meet(const ColliderState& a, const ColliderState& b) const;
  bool TriggerMeets(const ColliderState& trigger, const ColliderState& other) const;

  void ApplyChanges();
  void ApplyEffectors();
  bool PrepareBodies();
  /// Whether the collider is solid and on a layer that collides with some other.
  bool CanMeetAnything(const ColliderState& collider) const {
    return !collider.trigger && collisionMasks[collider.layer] != LayerMask{};
  }
  /// Whether the fast body may meet another that it could pass through, were it not swept against bodies too.
  bool MeetsFast(const BodyState& body);
  /// Marks the bodies that a swept one has contacts with.
  void MarkNearSwept();
  /// Steps the world and passes the result on to each body.
  void Solve();
  void RestartDerailed();
  void SleepStillPiles();
  void FindTriggerOverlaps();
  /// Keeps the other fixture near the trigger's own, if that is one on a dynamic body.
  void NoteNear(b2Fixture& own, b2Fixture& other);
  /// Notes the overlaps that the trigger has had with what it keeps near. Returns whether it has any new one.
  bool RevisitNear(ColliderState& trigger);
  /// Notes every overlap of the trigger, searching the tree around each of its fixtures.
  void SearchAround(ColliderState& trigger);
  /// Whether the two fixtures overlap, and the trigger meets the other collider but has not noted it in this step.
  bool Overlap(const ColliderState& trigger, const b2Fixture& own, const ColliderState& other,
               const b2Fixture& fixture) const;
  void BreakOverloadedJoints();

  /// Where one of a fast body's shapes goes in the step, and how far around that path others are looked for.
  struct Reach {
    b2AABB path, around;
  };
  std::vector<Reach> reaches;    ///< Of the body that `MeetsFast` looks at.
  std::vector<BodyState*> fast;  ///< In this step.
  float fastestTravel = 0;       ///< Of those, in this step.
  std::vector<JointState*> overloaded;
  bool leapsTakenBack = false;  ///< In this step, after the broad phase paired what moved.
  std::vector<b2Body*> restless;
  std::vector<bool> isRestless;  ///< By the body's slot.
  int stepsSinceSleepCheck = 0;
};

/// Wakes a body that is not static, and keeps it awake long enough to answer whatever has changed.
void Rouse(b2Body& body);

// Here, where the solver is whole: bodies are read many times a step.
inline b2Body* BodyState::Live() {
  if (solver) solver->Sync();
  return body;
}

/// Whether code has moved an object away from its body by more than rounding.
bool IsDisplaced(const b2Body& body, const Pose& pose);

/// Removes an entry that knows its place in the list.
template <class State>
void RemoveSlotted(std::vector<State*>& list, State& entry) {
  list[entry.slot] = list.back();
  list[entry.slot]->slot = entry.slot;
  list.pop_back();
}

/// Calls `visit` with each shape of the collider and the transform that places it, in the world or not.
template <class Visit>
void ForEachShape(const Collider& collider, Visit&& visit) {
  const ColliderState& state = ColliderState::Of(collider);
  if (state.solver) state.solver->Sync();
  if (state.host) {
    for (const b2Fixture* fixture : state.fixtures) visit(*fixture->GetShape(), state.host->GetTransform());
    return;
  }
  ShapeList shapes;
  state.ListShapes(collider.Owner().SolverPose(), shapes);
  shapes.ForEach([&](const b2Shape& shape) { visit(shape, ToSolver(Pose{})); });
}

}  // namespace kavit
