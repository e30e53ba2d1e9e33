#pragma once

#include <box2d/b2_fixture.h>

#include <cstdint>
#include <vector>

#include "engine/math/pose.h"
#include "engine/physics/collider.h"

namespace kavit {

class Solver;
struct BodyState;
struct ContactPair;

/// One of a trigger's fixtures, and one that may overlap it.
struct NearFixture {
  b2Fixture* own;
  b2Fixture* other;
  bool operator==(const NearFixture&) const = default;
};

/// A collider's settings, and the fixtures that stand for it while it is in the world.
struct ColliderState {
  explicit ColliderState(Collider& component) : component(component) {}
  static ColliderState& Of(const Collider& collider) { return *collider.state; }
  static ColliderState& Of(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderState*>(fixture.GetUserData().pointer);
  }

  void MarkDirty();
  void MarkFilterDirty();
  /// Makes, moves or removes the fixtures to match the component.
  void Refresh();
  /// Takes it out of the world. Its pairs stay, and end with the next step unless it is back by then.
  void Detach();

  bool Ignores(const ColliderState& other) const { return std::ranges::binary_search(ignored, &other); }
  /// Fills the list with its shapes, as they are with the object at `pose`.
  void ListShapes(const Pose& pose, ShapeList& shapes) const;

  // Read for each pair that the solver meets.
  int layer = 0;
  bool trigger = false;
  std::vector<ColliderState*> ignored;  ///< Sorted, and always mutual.
  BodyState* body = nullptr;
  ContactPair* pairs = nullptr;
  int pairCount = 0;
  std::int64_t detailStep = -1;  ///< The step in which one of its pairs needs points and impulses.

  Collider& component;
  Solver* solver = nullptr;
  b2Body* host = nullptr;  ///< Its body's, or a static one of its own. Null while it is out of the world.
  std::vector<b2Fixture*> fixtures;
  /// Of a trigger on a dynamic body: the fixtures whose fattened bounds reach into those of its own. The broad phase
  /// offers each such pair when one of the two is made or moves out of its bounds, so a pair is kept until their
  /// bounds part or either fixture goes.
  std::vector<NearFixture> near;
  Pose builtPose;  ///< Against the host.
  Vec2 offset{0};
  const PhysicsMaterial* material = nullptr;
  std::uint64_t serial = 0;  ///< Grows with the order of first activation.
  bool dirty = false, reshaped = false, filterDirty = false;

 private:
  void Attach(BodyState* newBody);
  void Build(const Pose& pose);
  void ClearFixtures();
};

}  // namespace kavit
