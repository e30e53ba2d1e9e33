#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/ref.h"

namespace kavit {

class Collider;
class Solver;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// What a query sees. A `LayerMask` converts to one.
struct QueryFilter {
  constexpr QueryFilter(LayerMask layers = LayerMask::Default(), bool triggers = true)
      : layers(layers), triggers(triggers) {}
  static constexpr QueryFilter SolidOnly(LayerMask layers = LayerMask::Default()) { return {layers, false}; }

  LayerMask layers;
  bool triggers;
  /// Leaves out the colliders of objects with this tag, before the exact test of their shapes.
  std::string_view exceptTag;
};

/// Where a cast met a collider. One that starts inside meets it at distance 0, with the normal against its direction.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float distance = 0;  ///< How far the ray, or the circle's centre, had come.
};

/// Query results, in memory that the world recycles. Use them within the frame; to keep one, copy it into a `Ref`.
using RayHits = std::pmr::vector<RayHit>;
using ColliderList = std::pmr::vector<Collider*>;

/// The physical world: `Service<Physics>()`.
///
/// Queries see what code has changed since the last step, also while paused, and name each collider once. Casts are
/// ordered by distance; overlaps, and hits at the same distance, by z (front first) and then by age.
class Physics {
 public:
  Physics();
  ~Physics();

  Vec2 Gravity() const;  ///< (0, -9.8) until set.
  void SetGravity(Vec2 gravity);

  /// All layers meet until told otherwise, but for `kNoCollisionLayer`. It holds for triggers too.
  void SetLayersCollide(int a, int b, bool collide);
  /// The layers that `layer` meets.
  LayerMask CollisionMask(int layer) const;

  /// The direction need not be of unit length. Without direction or distance a ray finds what lies at its origin.
  std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited, QueryFilter filter = {});
  RayHits RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited, QueryFilter filter = {});
  std::optional<RayHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kUnlimited,
                                   QueryFilter filter = {});
  RayHits CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kUnlimited,
                        QueryFilter filter = {});

  /// The front collider at the point, or null.
  Collider* ColliderAt(Vec2 point, QueryFilter filter = {});
  ColliderList OverlapPoint(Vec2 point, QueryFilter filter = {});
  ColliderList OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
  ColliderList OverlapBox(Vec2 center, Vec2 size, float angle = 0, QueryFilter filter = {});
  /// Leaves out the collider itself and the others of its body, but not the pairs that it ignores.
  ColliderList OverlapCollider(const Collider& collider, QueryFilter filter = {});

  /// Starts the joints made since the last call. The frame loop calls it, also while paused.
  void BeginFrame();
  /// Advances the world by one step, moves the objects and raises the events. The frame loop calls it.
  void Step();

  /// All the time spent inside the rigid-body library's step, for benchmarks.
  std::chrono::nanoseconds SolverTime() const;
  int AwakeBodyCount() const;

 private:
  friend class Solver;

  std::unique_ptr<Solver> solver;
};

}  // namespace kavit
