/*
 * Stores the settings of colliders, turns each kind into convex shapes and measures those shapes
 * in the world. Setters record a change and mark the state dirty, while the shapes themselves come
 * from the AddShapes of each subclass. The queries visit them through ForEachShape and combine
 * what they find, so a collider without shapes needs an answer of its own. Ignored partners are
 * noted on both sides, which lets either collider undo the link when it is destroyed.
 */
#include "engine/physics/collider.h"

#include "engine/physics/solver/solver.h"
#include "engine/scene/object.h"

namespace kavit {
namespace {

/// More than these would slow the solver without looking any different.
constexpr std::size_t kMostPoints = 128, kMostPaths = 64, kMostPieces = 256;

std::vector<Polygon> CleanAndSplit(const Collider& collider, std::span<const Polygon> paths) {
  // Players draw outlines too, so one that needs repair is no fault of the game's.
  const auto report = [&](std::string_view fault) {
    // The format arguments refer to the name rather than copy it, so it needs a variable that
    // outlives the call.
    const std::string name = collider.Describe();
    Log::Write(LogLevel::Warning, "{}: {}", fmt::make_format_args(name, fault), /*once=*/true);
  };
  if (paths.size() > kMostPaths) report("too many paths; the last are left out");
  std::vector<Polygon> cleaned;
  Polygon everyPoint;
  // Each path is taken by value, since the repairs must not alter what Paths() returns.
  for (Polygon path : paths.first(std::min(paths.size(), kMostPaths))) {
    // Refused points go first, so that the count and the crossing test see only points that stay.
    std::erase_if(path, [&](Vec2 point) { return !Accept(collider, "point", point, kFarthest); });
    if (path.size() > kMostPoints) {
      report("an outline of too many points is simplified");
      path = ThinOutline(path, kMostPoints);
    }
    if (HasCrossingEdges(path)) report("an outline with crossing edges is untangled");
    everyPoint.insert(everyPoint.end(), path.begin(), path.end());
    cleaned.push_back(std::move(path));
  }
  // Four outlines of 128 points make 512 and are still split; with one point more, all paths go to
  // the hull below.
  if (everyPoint.size() <= 4 * kMostPoints) {
    // An outline that retraces its steps encloses nothing.
    std::vector<Polygon> pieces = SplitConvex(cleaned, b2_maxPolygonVertices);
    if (!pieces.empty() && pieces.size() <= kMostPieces) return pieces;
  }
  report("a shape that cannot be split is replaced by its hull");
  // The hull spans the points of all paths together, so holes are filled and separate outlines
  // joined.
  return SplitConvex(std::vector<Polygon>{ThinOutline(ConvexHull(everyPoint), kMostPoints)}, b2_maxPolygonVertices);
}

// Changes one side only and keeps that list sorted by address for the binary search. The entry
// must be absent before adding and present before removing, because erase takes whatever lies at
// the found place.
void SetIgnored(ColliderState& own, ColliderState& other, bool ignore) {
  const auto place = std::ranges::lower_bound(own.ignored, &other);
  if (ignore)
    own.ignored.insert(place, &other);
  else
    own.ignored.erase(place);
}

}  // namespace

Collider::Collider(Vec2 offset) : state(*this) { state->offset = offset; }

Collider::~Collider() {
  // The partners hold plain pointers to this state, which would dangle. Only their lists change
  // here, so the loop over this one stays valid.
  for (ColliderState* other : state->ignored) SetIgnored(*other, *state, false);
}

Vec2 Collider::Offset() const { return state->offset; }
void Collider::SetOffset(Vec2 offset) { Reshape(state->offset, offset); }
bool Collider::IsTrigger() const { return state->trigger; }
void Collider::SetTrigger(bool trigger) { Reshape(state->trigger, trigger); }
const PhysicsMaterial* Collider::Material() const { return state->material; }
void Collider::SetMaterial(const PhysicsMaterial* material) { Reshape(state->material, material); }
std::string_view Collider::MaterialName() const { return state->material ? state->material->name : ""; }
Body* Collider::AttachedBody() const { return Owner().GetInParents<Body>(); }

// Moving or enabling sets the dirty mark alone; the extra flag tells a change of shape from those.
void Collider::MarkReshaped() {
  state->reshaped = true;
  state->MarkDirty();
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
  // Leaving when nothing changes gives SetIgnored the precondition it relies on, and keeps a
  // collider out of its own list.
  if (&other == this || Ignores(other) == ignore) return;
  SetIgnored(*state, *other.state, ignore);
  SetIgnored(*other.state, *state, ignore);
  // One side is enough, and the one that moves has the fewer neighbours to disturb.
  (state->host && state->host->GetType() == b2_dynamicBody ? state : other.state)->MarkFilterDirty();
}

bool Collider::Ignores(const Collider& other) const { return state->Ignores(*other.state); }

bool Collider::IsTouching(const Collider& other) const {
  const ContactPair* pair = ContactBook::Find(*state, *other.state, state->trigger || other.state->trigger);
  // A pair can be on record before it is announced, and until then it does not count as touching.
  return pair && pair->announced;
}

Rect Collider::Bounds() const {
  std::optional<Rect> bounds;
  ForEachShape(*this, [&](const b2Shape& shape, const b2Transform& transform) {
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    const float skin = shape.GetType() == b2Shape::e_circle ? 0 : shape.m_radius;
    // Box2D pads the box by the shape's radius, which for a circle is its real size. With a radius
    // of 0.01, a polygon from 0 to 1 comes back as -0.01 to 1.01 and is shrunk to 0 to 1 again.
    const Rect rect = Rect{FromSolver(box.lowerBound), FromSolver(box.upperBound)}.Grown(Vec2(-skin));
    bounds = bounds ? bounds->Union(rect) : rect;
  });
  // Without shapes the result is an empty rectangle at the object, not at the world's origin.
  return bounds.value_or(Rect{Owner().Position(), Owner().Position()});
}

bool Collider::Contains(Vec2 point) const {
  bool inside = false;
  if (!IsFinite(point)) return false;
  ForEachShape(*this, [&](const b2Shape& shape, const b2Transform& transform) {
    // Box2D finds no point inside a segment, so an edge collider contains nothing.
    inside = inside || shape.TestPoint(transform, ToSolver(point));
  });
  return inside;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  std::optional<Vec2> closest;
  ForEachShape(*this, [&](const b2Shape& shape, const b2Transform& transform) {
    const Vec2 candidate = NearestOnShape(shape, transform, point);
    // Squared lengths order the candidates just as well without a root, and on a tie the first one
    // stays.
    if (!closest || LengthSquared(candidate - point) < LengthSquared(*closest - point)) closest = candidate;
  });
  return closest.value_or(Owner().Position());
}

bool Collider::Overlaps(const Collider& other) const {
  bool overlap = false;
  ForEachShape(*this, [&](const b2Shape& a, const b2Transform& placeA) {
    ForEachShape(other, [&](const b2Shape& b, const b2Transform& placeB) {
      // The test counts the radii of both shapes, so skins that meet already overlap. The zeros
      // are child indices, as these shapes have one child each.
      overlap = overlap || b2TestOverlap(&a, 0, &b, 0, placeA, placeB);
    });
  });
  return overlap;
}

void Collider::OnEnable() {
  // Only the first enabling assigns a serial; a collider that is disabled and enabled again keeps
  // its own.
  if (!state->solver) {
    state->solver = &Solver::Current();
    state->serial = ++state->solver->colliderCount;
  }
  state->MarkDirty();
}

void Collider::OnDisable() { state->MarkDirty(); }

void Collider::OnDestroy() {
  // A collider that was never enabled has no solver, and so no pairs to end.
  if (!state->solver) return;
  state->solver->Sync();
  state->solver->contacts.EndPairsOf(*state);
}

void Collider::OnMoved() { state->MarkDirty(); }
void Collider::OnReparented() { state->MarkDirty(); }
// A new layer changes what the collider may meet but not its shape or place, so the filter mark is
// enough.
void Collider::OnLayerChanged() { state->MarkFilterDirty(); }

void BoxCollider::AddShapes(ShapeList& shapes) const { shapes.AddBox(size); }
void CircleCollider::AddShapes(ShapeList& shapes) const { shapes.AddCircle(radius); }

void CapsuleCollider::AddShapes(ShapeList& shapes) const {
  shapes.AddCapsule(size, direction == CapsuleDirection::Vertical);
}

PolygonCollider::PolygonCollider(Polygon points, Vec2 offset) : Collider(offset), paths{std::move(points)} {}

void PolygonCollider::SetPaths(std::vector<Polygon> value) {
  // Points() reads the first path unchecked, so there must be one, even if it is empty.
  if (value.empty()) value.emplace_back();
  if (value == paths) return;
  paths = std::move(value);
  pieces.clear();
  MarkReshaped();
}

void PolygonCollider::SetPath(std::size_t index, Polygon points) {
  std::vector<Polygon> changed = paths;
  // Setting index 3 on a collider with one path makes four, of which 1 and 2 are empty.
  if (index >= changed.size()) changed.resize(index + 1);
  changed[index] = std::move(points);
  SetPaths(std::move(changed));
}

void PolygonCollider::AddShapes(ShapeList& shapes) const {
  if (pieces.empty()) pieces = CleanAndSplit(*this, paths);
  for (const Polygon& piece : pieces) shapes.AddConvex(piece);
}

void EdgeCollider::AddShapes(ShapeList& shapes) const {
  // Starting at 1 pairs each point with the one before it, so no points or a single one add no
  // segment.
  for (std::size_t i = 1; i < points.size(); ++i) shapes.AddSegment(points[i - 1], points[i]);
}

}  // namespace kavit
