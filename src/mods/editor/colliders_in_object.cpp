/*
 * Translates between colliders and the boxes, outlines and points that the editor handles, and
 * keeps the list of the selected part's colliders in step with its components. Polygon points are
 * stored relative to the collider's offset, while outlines and the points passed in include it.
 * New shapes come from Make, which fits them to the part's picture, and onChanged is raised once
 * the list and the object agree.
 */
#include "mods/editor/colliders_in_object.h"

#include <fmt/format.h>

#include "core/body/auto_mass.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_outline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text/text.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/editor/pan_zoom_view.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"

namespace kavit {
namespace {

constexpr float kShortestSide = 0.02f;
constexpr size_t kMostTracedPoints = 24;  ///< More would bury the picture under their handles.
constexpr int kSegmentsInQuarter = 12;
constexpr Color kHeavyColor = Color::Hex(0xffa500);

Polygon Corners(const Rect& box) { return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}; }

/// A box whose shorter sides are half circles.
Polygon Rounded(const Rect& box) {
  // A box of 4 by 2 has a radius of 1 and shrinks to 2 by 0, whose corners are the centres of the
  // arcs. A square shrinks to one point, which gives a circle.
  const float radius = std::min(box.Width(), box.Height()) / 2;
  Polygon outline;
  float angle = 180;
  // Corners go round from the lower left, and each quarter starts at the angle where the last one
  // ended, so the arcs join up.
  for (const Vec2 corner : Corners(box.Grown(Vec2(-radius)))) {
    for (int i = 0; i <= kSegmentsInQuarter; ++i)
      outline.push_back(corner + Direction(angle + 90.0f * float(i) / kSegmentsInQuarter) * radius);
    angle += 90;
  }
  return outline;
}

float DistanceBetweenLineAndPoint(Vec2 start, Vec2 end, Vec2 point) {
  // The cross product over the length is the height above the line: for (0, 0) to (4, 0) and the
  // point (1, 3) it is 12 / 4 = 3. Equal ends would divide by zero, so they count as infinitely
  // far.
  return start == end ? INFINITY : std::abs(Cross(end - start, point - start)) / Distance(start, end);
}

}  // namespace

ColliderKind KindOf(const Collider& collider) {
  if (collider.As<CircleCollider>()) return ColliderKind::Circle;
  if (collider.As<CapsuleCollider>()) return ColliderKind::Capsule;
  return collider.As<PolygonCollider>() ? ColliderKind::Polygon : ColliderKind::Box;
}

Rect ColliderBox(const Collider& collider) {
  // The outline already includes the offset, so it is not added again.
  if (collider.As<PolygonCollider>()) return BoundsOf(ColliderOutline(collider));
  Vec2 size{0};
  if (const auto* box = collider.As<BoxCollider>()) size = box->Size();
  if (const auto* circle = collider.As<CircleCollider>()) size = Vec2(2 * circle->Radius());
  if (const auto* capsule = collider.As<CapsuleCollider>()) size = capsule->Size();
  return Rect::Around(collider.Offset(), size);
}

void SetColliderBox(Collider& collider, Vec2 center, Vec2 size) {
  // Within what a mod's file may hold, as a typed number or a handle dragged far away would otherwise give the body a
  // mass beyond any the solver takes.
  size = glm::clamp(size, kShortestSide, mod_limit::kLength);
  collider.SetOffset(mod_limit::Limited(center));
  if (auto* box = collider.As<BoxCollider>()) box->SetSize(size);
  // Only the width counts for a circle, so callers pass a square size.
  if (auto* circle = collider.As<CircleCollider>()) circle->SetRadius(size.x / 2);
  if (auto* capsule = collider.As<CapsuleCollider>()) {
    capsule->SetSize(size);
    // The round ends go on the shorter sides; equal sides count as vertical.
    capsule->SetDirection(size.x > size.y ? CapsuleDirection::Horizontal : CapsuleDirection::Vertical);
  }
}

void DragColliderSide(Collider& collider, Vec2i side, Vec2 point) {
  const Rect box = WithSideAt(ColliderBox(collider), side, point, kShortestSide);
  const bool isRound = KindOf(collider) == ColliderKind::Circle;
  // A circle takes its diameter from the dragged direction. Pulling the right side of one 2 wide
  // out by 1 gives a width of 3 and moves the centre by 0.5, so the left side stays put. A corner
  // goes by the width.
  SetColliderBox(collider, box.Center(), isRound ? Vec2(side.x != 0 ? box.Width() : box.Height()) : box.Size());
}

void ScaleCollider(Collider& collider, float factor) {
  // The offset scales too, so several colliders keep their arrangement around the part's origin.
  collider.SetOffset(collider.Offset() * factor);
  if (auto* box = collider.As<BoxCollider>()) box->SetSize(box->Size() * factor);
  if (auto* circle = collider.As<CircleCollider>()) circle->SetRadius(circle->Radius() * factor);
  if (auto* capsule = collider.As<CapsuleCollider>()) capsule->SetSize(capsule->Size() * factor);
  if (auto* polygon = collider.As<PolygonCollider>()) {
    Polygon points = polygon->Points();
    for (Vec2& point : points) point *= factor;
    polygon->SetPoints(std::move(points));
  }
}

void FitCollider(Collider& collider, const Sprite& picture) {
  const Rect visible = picture.OpaqueBounds();
  // A picture with nothing opaque falls back to its full bounds.
  const Rect box = visible.Empty() ? picture.Bounds() : visible;
  if (auto* polygon = collider.As<PolygonCollider>()) {
    // A picture of 300 by 400 pixels has a diagonal of 500, hence a tolerance of 5. It never drops
    // below 1.
    const float tolerance = std::max(1.0f, Length(picture.PixelSize()) / 100);
    const Polygon traced = SpriteOutline(picture, tolerance);
    polygon->SetOffset({0, 0});
    // Fewer than three traced points enclose no area, so the box's corners stand in.
    polygon->SetPoints(traced.size() < 3 ? Corners(box) : ThinOutline(traced, kMostTracedPoints));
  } else {
    const bool isRound = KindOf(collider) == ColliderKind::Circle;
    SetColliderBox(collider, box.Center(), isRound ? Vec2(std::max(box.Width(), box.Height())) : box.Size());
  }
}

Polygon ColliderOutline(const Collider& collider) {
  if (const auto* polygon = collider.As<PolygonCollider>()) {
    Polygon outline = polygon->Points();
    for (Vec2& point : outline) point += collider.Offset();
    return outline;
  }
  return KindOf(collider) == ColliderKind::Box ? Corners(ColliderBox(collider)) : Rounded(ColliderBox(collider));
}

Vec2 PlaceForPoint(const Polygon& outline, Vec2 point) {
  if (outline.empty() || PolygonContains(outline, point)) return point;
  // Starting from the last point makes the first segment the closing edge.
  Vec2 nearest = outline.back(), from = outline.back();
  for (const Vec2 to : outline) {
    const Vec2 onEdge = ClosestPointOnSegment(std::exchange(from, to), to, point);
    if (Distance(onEdge, point) < Distance(nearest, point)) nearest = onEdge;
  }
  return nearest;
}

void AddPoint(PolygonCollider& polygon, Vec2 point) {
  Polygon points = polygon.Points();
  point -= polygon.Offset();
  size_t place = points.size();
  // Starts with the closing edge, whose new point goes at the end. If the edge from point 1 to
  // point 2 is nearer, the place becomes 2, between them.
  float least = points.empty() ? 0 : DistanceBetweenLineAndPoint(points.back(), points.front(), point);
  for (size_t i = 1; i < points.size(); ++i) {
    const float distance = DistanceBetweenLineAndPoint(points[i - 1], points[i], point);
    if (distance >= least) continue;
    least = distance;
    place = i;
  }
  points.insert(points.begin() + std::ptrdiff_t(place), point);
  polygon.SetPoints(std::move(points));
}

void RemovePoint(PolygonCollider& polygon, int index) {
  Polygon points = polygon.Points();
  // A polygon needs three corners, so the last three stay.
  if (points.size() <= 3) return;
  points.erase(points.begin() + index);
  polygon.SetPoints(std::move(points));
}

void MovePoint(PolygonCollider& polygon, int index, Vec2 point) {
  Polygon points = polygon.Points();
  points.at(index) = mod_limit::Limited(point - polygon.Offset());
  polygon.SetPoints(std::move(points));
}

void CollidersInObject::OnCreate() {
  selectedObject = ModMenuGlobalSettings::Instance().selectedObject;
  selectedObject->ForEach<Collider>([this](Collider& collider) { colliders.push_back(collider); });
}

Collider& CollidersInObject::Make(ColliderKind kind) const {
  Object& part = *selectedObject;
  Collider* made = nullptr;
  switch (kind) {
    case ColliderKind::Box:
      made = &part.Add<BoxCollider>();
      break;
    case ColliderKind::Circle:
      made = &part.Add<CircleCollider>();
      break;
    case ColliderKind::Capsule:
      made = &part.Add<CapsuleCollider>();
      break;
    case ColliderKind::Polygon:
      made = &part.Add<PolygonCollider>();
      break;
  }
  // A change of type also comes through here, so the new shape starts from the picture and not
  // from the old collider's size.
  FitCollider(*made, part.Require<SpriteRenderer>().sprite);
  return *made;
}

void CollidersInObject::AddCollider() {
  Collider& added = Make(ColliderKind::Box);
  // Read before the new collider joins the list, so that back() is still the previous one.
  added.SetMaterial(colliders.empty() ? ModContent::Instance().physicMaterials.front() : colliders.back()->Material());
  colliders.push_back(added);
  onChanged.Raise();
}

void CollidersInObject::RemoveCollider(Collider& collider) {
  std::erase(colliders, &collider);
  collider.Remove();
  onChanged.Raise();
}

void CollidersInObject::ChangeColliderType(Collider& collider, ColliderKind kind) {
  Collider& replacement = Make(kind);
  replacement.SetMaterial(collider.Material());
  // Takes over the old one's place, so the order of the list stays the same.
  colliders.at(IndexOf(colliders, &collider)) = replacement;
  collider.Remove();
  onChanged.Raise();
}

void MassInfo::UpdateMass() {
  const Object* part = ModMenuGlobalSettings::Instance().selectedObject;
  auto* target = part ? part->Get<AutoMass>() : nullptr;
  auto& text = Owner().Require<Text>();
  // Without a selected part, or without AutoMass on it, the text is emptied so no old mass
  // remains.
  if (!target) return void(text.text = "");
  target->CalculateMass();
  text.text = fmt::format("Mass: {:.4f}", target->mass);
  text.color = target->mass >= kHeavy ? kHeavyColor : kWhite;
}

}  // namespace kavit
