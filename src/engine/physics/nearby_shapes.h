#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/physics/physics.h"

namespace kavit {

class Object;

/// The shapes about a region, found by one query of the world, for the many short rays that a cloud of particles casts
/// in a frame. A ray that stays within the region meets here just what `Physics::Raycast` and `RaycastAll` would meet,
/// in the same order, at a fraction of the cost among crowded shapes. It holds until anything in the world changes, so
/// gather anew before each batch.
class NearbyShapes {
 public:
  NearbyShapes();
  NearbyShapes(const NearbyShapes&) = delete;
  NearbyShapes& operator=(const NearbyShapes&) = delete;
  ~NearbyShapes();

  /// Keeps its memory from one gathering to the next. Where more than `most` shapes are about, each cast asks the world
  /// instead, as that is then the cheaper way. Shapes of the tree under `exceptTree` are left out while it gathers, so
  /// a caller that passes one must still be ready to meet them.
  void Gather(Rect region, QueryFilter filter, size_t most, const Object* exceptTree = nullptr);
  /// The same gathering, with the filter of `wider`, taken from among its shapes where it still holds for the region
  /// and is not crowded: that spares a query of the world, which costs several times as much among crowded shapes.
  void GatherAmong(const NearbyShapes& wider, Rect region, size_t most, const Object* exceptTree = nullptr);
  /// Nothing is there to be met.
  bool Empty() const { return whole && shapes.empty(); }
  /// More were about than it was to keep, so each cast asks the world.
  bool Crowded() const { return !whole; }
  size_t Count() const;
  /// Whether the last gathering, crowded or not, holds still for the region: the world has not changed since, and it
  /// was about a region that contains this one, with this filter, leaving nothing out.
  bool Covers(Rect region, QueryFilter filter) const;

  /// Whether a ray from `from` to `to` may meet any of them: false only where none lies near its path, so a cloud of
  /// particles in flight among a few shapes skips most of its casts. Always true among many, where looking would cost
  /// more than it spares, and where each cast asks the world. Inline, as it is asked for every particle that moves.
  bool MayMeet(Vec2 from, Vec2 to) const { return !few || NearAny(from, to); }

  /// The shapes of the tree under `exceptTree` are passed over too, unless each cast asks the world.
  std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, const Object* exceptTree = nullptr) const;
  RayHits RaycastAll(Vec2 origin, Vec2 direction, float distance, const Object* exceptTree = nullptr) const;

  /// A ray that passes out of whatever it starts in, and through the tree under `passedTree`: `first` is what
  /// `Raycast` meets, and `stop` the first of what `RaycastAll` meets that lies neither at the origin nor on that tree.
  /// One cast finds both, where the two would each run through the shapes.
  struct Passage {
    std::optional<RayHit> first, stop;
  };
  Passage RaycastThrough(Vec2 origin, Vec2 direction, float distance, const Object* exceptTree,
                         const Object* passedTree) const;

 private:
  struct Shape;

  /// More are about than it keeps.
  void SetCrowded();
  bool NearAny(Vec2 from, Vec2 to) const;
  /// Whole, and so few that a ray is cheaply held against each of them before it is cast.
  void NoteHowMany();

  std::vector<Shape> shapes;
  Solver* solver = nullptr;
  QueryFilter filter;
  bool whole = true;  ///< All that is about is in `shapes`.
  bool few = false;   ///< Whole, and few enough for `MayMeet` to look through.
  Rect gathered;
  bool leftOut = false;       ///< It left a tree out.
  std::uint64_t changes = 0;  ///< The world's count when it gathered.
};

}  // namespace kavit
