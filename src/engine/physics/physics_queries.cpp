#include <algorithm>
#include <array>
#include <cstring>

#include "engine/physics/nearby_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver/solver.h"

namespace kavit {
namespace {

/// What an unlimited cast is cut down to: across any map, yet short enough to keep its hits precise.
constexpr float kLongestCast = 1e4f;

bool Sees(QueryFilter filter, const ColliderState& collider) {
  return filter.layers.Has(collider.layer) && (filter.triggers || !collider.trigger) &&
         (filter.exceptTag.empty() || collider.component.Owner().tag != filter.exceptTag);
}

auto Rank(const Collider* collider) { return std::pair{collider->Owner().Z(), ColliderState::Of(*collider).serial}; }

bool Precedes(const RayHit& a, const RayHit& b) {
  return a.distance != b.distance ? a.distance < b.distance : Rank(a.collider) < Rank(b.collider);
}

template <class... Values>
bool IsUsable(Values... values) {
  if ((InRange(values, 2 * kFarthest) && ...)) return true;
  Log::ErrorOnce("Dropped a physics query that is not finite or far too large");
  return false;
}

b2AABB BoxAround(Vec2 a, Vec2 b, float margin) {
  return {ToSolver(glm::min(a, b) - margin), ToSolver(glm::max(a, b) + margin)};
}

/// Four floats compared at once, lane for lane.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using Mask = int32_t __attribute__((vector_size(4 * sizeof(int32_t))));

/// A box as its near corner beside its far one negated, and the reach of a cast the other way about, so that whether
/// they overlap is one comparison of four lanes: a cast among gathered shapes tests every one of them. It gives just
/// what the solver's own overlap test gives.
Lanes BoundsLanes(const b2AABB& box) {
  return Lanes{box.lowerBound.x, box.lowerBound.y, -box.upperBound.x, -box.upperBound.y};
}
Lanes ReachLanes(const b2AABB& box) {
  return Lanes{box.upperBound.x, box.upperBound.y, -box.lowerBound.x, -box.lowerBound.y};
}
bool Overlap(Lanes bounds, Lanes reach) {
  const Mask beyond = bounds > reach;
  uint64_t halves[2];
  std::memcpy(halves, &beyond, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}

/// A circle, or with radius 0 a point, moved along a line.
class Cast {
 public:
  Cast(Vec2 origin, float radius, Vec2 heading, float distance)
      : origin(origin),
        direction(Normalized(heading)),
        radius(std::max(radius, 0.0f)),
        length(direction == Vec2(0) ? 0 : Clamp(distance, 0, kLongestCast)),
        usable(IsUsable(origin, direction, this->radius, length)) {}

  /// Calls `found` for each fixture met; it returns the distance beyond which it wants no more.
  template <class Found>
  void Run(Solver& solver, QueryFilter filter, Found&& found) const {
    if (!usable) return;
    solver.Sync();
    float wanted = length;
    // The broad phase's bounds are fattened for motion, and much of what it offers lies wholly beyond the cast. The
    // margin is well beyond what a circle counts as touching and what rounding leaves.
    constexpr float kMargin = 0.01f;
    const b2AABB reach = BoxAround(origin, End(), radius + kMargin);
    const auto test = [&](b2Fixture& fixture) {
      if (!Sees(filter, ColliderState::Of(fixture)) || !b2TestOverlap(fixture.GetAABB(0), reach)) return;
      if (const std::optional<RayHit> hit = Meet(fixture)) wanted = std::min(wanted, found(*hit));
    };
    // Box2D's ray aborts when rounding leaves it no length.
    if (radius > 0 || Distance(origin, End()) < 0.1f) return solver.ForEachFixtureIn(Box(), test);

    struct Callback {
      float RayCastCallback(const b2RayCastInput&, int proxy) {
        visit(solver.FixtureOf(proxy));
        return std::min((wanted + b2_linearSlop) / length, 1.0f);  // A little further, to see ties.
      }
      const Solver& solver;
      decltype(test) visit;
      const float &wanted, &length;
    } callback{solver, test, wanted, length};
    solver.BroadPhase().RayCast(&callback, {ToSolver(origin), ToSolver(End()), 1});
  }

  /// The same among shapes gathered and filtered before, each with its bounds, which spare most of the exact tests.
  template <class Shapes, class Found>
  void RunAmong(const Shapes& shapes, const Object* exceptTree, Found&& found) const {
    if (!usable) return;
    const Lanes reach = ReachLanes(Box());
    for (const auto& shape : shapes)
      if (Overlap(shape.bounds, reach) && shape.root != exceptTree)
        if (const std::optional<RayHit> hit = Meet(*shape.fixture)) found(*hit);
  }

 private:
  Vec2 End() const { return origin + direction * length; }
  b2AABB Box() const { return BoxAround(origin, End(), radius); }
  std::optional<RayHit> Meet(b2Fixture& fixture) const { return radius > 0 ? CircleHit(fixture) : RayHitOn(fixture); }

  std::optional<RayHit> RayHitOn(b2Fixture& fixture) const {
    Collider& collider = ColliderState::Of(fixture).component;
    if (fixture.TestPoint(ToSolver(origin))) return RayHit{collider, origin, -direction, 0};
    b2RayCastOutput output;
    if (length == 0 || !fixture.RayCast(&output, {ToSolver(origin), ToSolver(End()), 1}, 0)) return {};
    const float distance = output.fraction * length;
    return RayHit{collider, origin + direction * distance, FromSolver(output.normal), distance};
  }

  /// Advances to where the circle would meet the shape's tangent, again and again. A convex shape lies wholly behind
  /// its tangents, so this never overshoots.
  std::optional<RayHit> CircleHit(b2Fixture& fixture) const {
    constexpr int kMostRounds = 32;
    constexpr float kTouching = 1e-3f;
    float travelled = 0;
    for (int round = 0; round < kMostRounds && travelled <= length; ++round) {
      const Vec2 center = origin + direction * travelled;
      const Vec2 nearest = NearestOnShape(*fixture.GetShape(), fixture.GetBody()->GetTransform(), center);
      const Vec2 normal = Normalized(center - nearest);
      const float gap = Distance(center, nearest) - radius, approach = -Dot(normal, direction);
      if (gap < kTouching)
        return RayHit{ColliderState::Of(fixture).component, nearest, round == 0 ? -direction : normal, travelled};
      if (approach <= 0) break;
      travelled += gap / approach;
    }
    return {};
  }

  Vec2 origin, direction;
  float radius, length;
  bool usable;
};

void AddOverlaps(const Solver& solver, const b2Shape& shape, const b2Transform& transform, QueryFilter filter,
                 ColliderList& found) {
  b2AABB box;
  shape.ComputeAABB(&box, transform, 0);
  solver.ForEachFixtureIn(box, [&](b2Fixture& fixture) {
    const ColliderState& collider = ColliderState::Of(fixture);
    if (Sees(filter, collider) &&
        b2TestOverlap(&shape, 0, fixture.GetShape(), 0, transform, collider.host->GetTransform()))
      found.push_back(&collider.component);
  });
}

ColliderList InOrder(ColliderList found) {
  std::ranges::sort(found, {}, Rank);
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

/// The nearest of the hits that `run` offers to the function that it is given.
template <class Run>
std::optional<RayHit> FirstHit(Run&& run) {
  std::optional<RayHit> first;
  run([&](const RayHit& hit) {
    if (!first || Precedes(hit, *first)) first = hit;
    return first->distance;
  });
  return first;
}

/// Each collider's nearest hit among those offered, in order.
template <class Run>
RayHits AllHits(Solver& solver, Run&& run) {
  RayHits hits(&solver.resultMemory);
  run([&](const RayHit& hit) {
    const auto known = std::ranges::find(hits, hit.collider.Ptr(), [](const RayHit& h) { return h.collider.Ptr(); });
    if (known == hits.end())
      hits.push_back(hit);
    else if (hit.distance < known->distance)
      *known = hit;
    return kUnlimited;
  });
  std::ranges::sort(hits, Precedes);
  return hits;
}

// What lies beyond any query's reach is met by none, here as in the world.
Rect WithinReach(Rect region) {
  const Vec2 farthest(2 * kFarthest);
  return {glm::clamp(region.min, -farthest, farthest), glm::clamp(region.max, -farthest, farthest)};
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  return CircleCast(origin, 0, direction, distance, filter);
}

RayHits Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
  return CircleCastAll(origin, 0, direction, distance, filter);
}

std::optional<RayHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                          QueryFilter filter) {
  const Cast cast(origin, radius, direction, distance);
  return FirstHit([&](auto&& found) { cast.Run(*solver, filter, found); });
}

RayHits Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, QueryFilter filter) {
  const Cast cast(origin, radius, direction, distance);
  return AllHits(*solver, [&](auto&& found) { cast.Run(*solver, filter, found); });
}

Collider* Physics::ColliderAt(Vec2 point, QueryFilter filter) {
  const std::optional<RayHit> hit = Raycast(point, {0, 0}, 0, filter);
  return hit ? hit->collider.Ptr() : nullptr;
}

ColliderList Physics::OverlapPoint(Vec2 point, QueryFilter filter) { return OverlapCircle(point, 0, filter); }

ColliderList Physics::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
  ColliderList found(&solver->resultMemory);
  Cast(center, radius, {0, 0}, 0).Run(*solver, filter, [&](const RayHit& hit) {
    found.push_back(hit.collider);
    return kUnlimited;
  });
  return InOrder(std::move(found));
}

ColliderList Physics::OverlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter) {
  ColliderList found(&solver->resultMemory);
  if (!IsUsable(center, size, WrapAngle(angle))) return found;
  solver->Sync();
  b2PolygonShape box;
  box.SetAsBox(std::abs(size.x) / 2, std::abs(size.y) / 2);
  box.m_radius = 0;
  AddOverlaps(*solver, box, {ToSolver(center), b2Rot(Radians(angle))}, filter, found);
  return InOrder(std::move(found));
}

ColliderList Physics::OverlapCollider(const Collider& collider, QueryFilter filter) {
  ColliderList found(&solver->resultMemory);
  solver->Sync();
  ForEachShape(collider, [&](const b2Shape& shape, const b2Transform& transform) {
    AddOverlaps(*solver, shape, transform, filter, found);
  });
  const Body* body = collider.AttachedBody();
  std::erase_if(found,
                [&](const Collider* other) { return other == &collider || (body && other->AttachedBody() == body); });
  return InOrder(std::move(found));
}

struct NearbyShapes::Shape {
  b2Fixture* fixture;
  /// About the shape over its last move, closer than the broad phase's, which is fattened for motion.
  Lanes bounds;
  const Object* root;
};

NearbyShapes::NearbyShapes() = default;
NearbyShapes::~NearbyShapes() = default;

void NearbyShapes::Gather(Rect region, QueryFilter filter, size_t most, const Object* exceptTree) {
  shapes.clear();
  solver = &Solver::Current();
  this->filter = filter;
  region = WithinReach(region);
  solver->Sync();
  gathered = region;
  leftOut = exceptTree;
  changes = solver->changes;

  struct Callback {
    bool QueryCallback(int proxy) {
      b2Fixture& fixture = solver.FixtureOf(proxy);
      const ColliderState& collider = ColliderState::Of(fixture);
      if (!Sees(filter, collider)) return true;
      const b2AABB& box = fixture.GetAABB(0);
      if (!b2TestOverlap(box, wanted)) return true;
      const Object* root = &collider.component.Owner().Root();
      if (root == exceptTree) return true;
      if (shapes.size() == most) return whole = false;
      shapes.push_back({&fixture, BoundsLanes(box), root});
      return true;
    }
    const Solver& solver;
    QueryFilter filter;
    b2AABB wanted;
    size_t most;
    const Object* exceptTree;
    std::vector<Shape>& shapes;
    bool whole = true;
  } callback{*solver, filter, {ToSolver(region.min), ToSolver(region.max)}, most, exceptTree, shapes};
  solver->BroadPhase().Query(&callback, callback.wanted);
  whole = true;
  if (!callback.whole) SetCrowded();
  NoteHowMany();
}

void NearbyShapes::GatherAmong(const NearbyShapes& wider, Rect region, size_t most, const Object* exceptTree) {
  if (wider.Crowded() || !wider.Covers(region, wider.filter)) return Gather(region, wider.filter, most, exceptTree);
  shapes.clear();
  solver = wider.solver;
  filter = wider.filter;
  gathered = region = WithinReach(region);
  leftOut = exceptTree;
  changes = wider.changes;
  // The world offers just these, in this order, as each is in the wider region; their bounds are those it tests.
  const Lanes reach = ReachLanes({ToSolver(region.min), ToSolver(region.max)});
  for (const Shape& shape : wider.shapes) {
    if (!Overlap(shape.bounds, reach) || shape.root == exceptTree) continue;
    if (shapes.size() == most) return SetCrowded();
    shapes.push_back(shape);
  }
  whole = true;
  NoteHowMany();
}

void NearbyShapes::SetCrowded() {
  whole = few = false;
  shapes.clear();
}

size_t NearbyShapes::Count() const { return shapes.size(); }

bool NearbyShapes::Covers(Rect region, QueryFilter filter) const {
  region = WithinReach(region);
  if (!solver || leftOut || filter.layers.bits != this->filter.layers.bits ||
      filter.triggers != this->filter.triggers || !gathered.Contains(region.min) || !gathered.Contains(region.max) ||
      solver != &Solver::Current())
    return false;
  solver->Sync();
  return solver->changes == changes;
}

bool NearbyShapes::NearAny(Vec2 from, Vec2 to) const {
  // Wider than the box that a cast tests, which it works out again from the ray's heading and length and so may find
  // a rounding away from this one.
  constexpr float kMargin = 0.01f;
  const Lanes reach = ReachLanes(BoxAround(from, to, kMargin));
  return std::ranges::any_of(shapes, [&](const Shape& shape) { return Overlap(shape.bounds, reach); });
}

void NearbyShapes::NoteHowMany() {
  // Among more, a ray that is to meet something finds it soon enough, and the cast would look through them all again.
  constexpr size_t kFew = 8;
  few = whole && shapes.size() <= kFew;
}

std::optional<RayHit> NearbyShapes::Raycast(Vec2 origin, Vec2 direction, float distance,
                                            const Object* exceptTree) const {
  const Cast cast(origin, 0, direction, distance);
  if (!whole) return FirstHit([&](auto&& found) { cast.Run(*solver, filter, found); });
  return FirstHit([&](auto&& found) { cast.RunAmong(shapes, exceptTree, found); });
}

RayHits NearbyShapes::RaycastAll(Vec2 origin, Vec2 direction, float distance, const Object* exceptTree) const {
  const Cast cast(origin, 0, direction, distance);
  if (!whole) return AllHits(*solver, [&](auto&& found) { cast.Run(*solver, filter, found); });
  return AllHits(*solver, [&](auto&& found) { cast.RunAmong(shapes, exceptTree, found); });
}

NearbyShapes::Passage NearbyShapes::RaycastThrough(Vec2 origin, Vec2 direction, float distance,
                                                   const Object* exceptTree, const Object* passedTree) const {
  const Cast cast(origin, 0, direction, distance);
  Passage passage;
  // The colliders it starts in, which `RaycastAll` lists at the origin and so never where it stops, though another of
  // their pieces may lie further on. Rarely more than one.
  constexpr size_t kMostStartedIn = 4;
  std::array<const Collider*, kMostStartedIn> startedIn{};
  size_t started = 0;
  bool tooMany = false;
  const auto found = [&](const RayHit& hit) {
    if (!passage.first || Precedes(hit, *passage.first)) passage.first = hit;
    if (hit.distance == 0) {
      started < kMostStartedIn ? void(startedIn[started++] = hit.collider.Ptr()) : void(tooMany = true);
    } else if (&hit.collider->Owner().Root() != passedTree && (!passage.stop || Precedes(hit, *passage.stop))) {
      passage.stop = hit;
    }
    // Nothing beyond the nearest stop can be either of them.
    return passage.stop ? passage.stop->distance : kUnlimited;
  };
  whole ? cast.RunAmong(shapes, exceptTree, found) : cast.Run(*solver, filter, found);

  const auto startsIn = [&](const Collider* collider) {
    return std::find(startedIn.begin(), startedIn.begin() + started, collider) != startedIn.begin() + started;
  };
  if (passage.stop && (tooMany || startsIn(passage.stop->collider.Ptr()))) {
    // The nearest stop lies on something that it starts in: the next is among the others.
    const RayHits all = RaycastAll(origin, direction, distance, exceptTree);
    const auto stop = std::ranges::find_if(
        all, [&](const RayHit& hit) { return hit.distance > 0 && &hit.collider->Owner().Root() != passedTree; });
    passage.stop = stop == all.end() ? std::nullopt : std::optional(*stop);
  }
  return passage;
}

}  // namespace kavit
