/*
 * Turns a part's colliders into records and back. Records read from a file are counted, brought
 * within the limits, stripped of shapes without area and checked for their material, in that
 * order. `SetColliders` trusts the outcome and indexes the materials directly, so records from
 * elsewhere must keep the same rules.
 */
#include "mods/packing/mod_colliders.h"

#include "engine/physics/collider.h"
#include "engine/platform/json_record.h"
#include "engine/scene/object.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"

namespace kavit {
namespace {

ColliderData ShapeOf(const Collider& collider) {
  using enum ColliderKind;
  if (const auto* box = collider.As<BoxCollider>()) return {.colliderIndex = Box, .size = box->Size()};
  // A circle has its radius in `size.x` and 0 in `size.y`, and `HasArea` and `AddShape` read it
  // that way.
  if (const auto* circle = collider.As<CircleCollider>())
    return {.colliderIndex = Circle, .size = {circle->Radius(), 0}};
  if (const auto* capsule = collider.As<CapsuleCollider>()) return {.colliderIndex = Capsule, .size = capsule->Size()};
  if (const auto* polygon = collider.As<PolygonCollider>())
    return {.colliderIndex = Polygon, .points = polygon->Points()};
  return {};
}

/// Measured on the hull, as the signed area of a bow tie is 0 too.
bool IsSliver(const Polygon& points) {
  if (points.size() < 3) return true;
  float reach = 0;
  for (const Vec2 point : points) reach = std::max(reach, Distance(point, points.front()));
  // Area divided by reach is roughly the width. A strip of 10 by 0.001 has an area of 0.01, and
  // the limit is 0.002 * 10 = 0.02, so it is a sliver. Points that all coincide give 0 <= 0 and
  // are left out too.
  return PolygonArea(ConvexHull(points)) <= mod_limit::kThinnest * reach;
}

bool HasArea(const ColliderData& collider) {
  switch (collider.colliderIndex) {
    case ColliderKind::Box:
    case ColliderKind::Capsule:
      return std::min(collider.size.x, collider.size.y) >= mod_limit::kThinnest;
    case ColliderKind::Circle:
      return collider.size.x >= mod_limit::kThinnest;
    case ColliderKind::Polygon:
      return !IsSliver(collider.points);
  }
  // A kind that the file made up matches no case and ends here.
  return false;
}

Collider& AddShape(Object& part, const ColliderData& collider) {
  const Vec2 size = collider.size;
  switch (collider.colliderIndex) {
    case ColliderKind::Circle:
      return part.Add<CircleCollider>(size.x, collider.position);
    case ColliderKind::Capsule:
      // The longer side sets the direction: 1 by 2 stands upright, while 2 by 1 and 1 by 1 lie
      // flat.
      return part.Add<CapsuleCollider>(
          size, size.x < size.y ? CapsuleDirection::Vertical : CapsuleDirection::Horizontal, collider.position);
    case ColliderKind::Polygon:
      return part.Add<PolygonCollider>(collider.points, collider.position);
    default:
      return part.Add<BoxCollider>(size, collider.position);
  }
}

}  // namespace

std::vector<ColliderData> GetCollidersInObject(const Object& part) {
  std::vector<ColliderData> records;
  part.ForEach<Collider>([&](const Collider& collider) {
    ColliderData& record = records.emplace_back(ShapeOf(collider));
    record.position = collider.Offset();
    record.materialIndex = std::max(IndexOf(ModContent::Instance().physicMaterials, collider.Material()), 0);
  });
  return records;
}

std::vector<ColliderData> ReadColliders(std::span<const std::string> collidersJson, const ModContent& content) {
  if (collidersJson.size() > mod_limit::kCollidersPerPart) throw ModError("A part has too many colliders");
  std::vector<ColliderData> colliders;
  size_t points = 0;
  for (const std::string& text : collidersJson) {
    auto collider = ReadRecord<ColliderData>(text);
    // The points are summed over all colliders of the part, including those that are left out
    // further down.
    points += collider.points.size();
    if (points > mod_limit::kPointsPerPart) throw ModError("A part has too many points");
    collider.position = mod_limit::Limited(collider.position);
    collider.size = mod_limit::Limited(collider.size);
    for (Vec2& point : collider.points) point = mod_limit::Limited(point);
    // This comes after the limiting, so that the final size is judged, and before the material
    // check, so that a collider that is dropped anyway cannot fail the mod.
    if (!HasArea(collider)) continue;
    // The cast turns a negative index into a huge one, so one comparison refuses both ends.
    if (size_t(collider.materialIndex) >= content.physicMaterials.size())
      throw ModError("A collider is of an unknown material");
    colliders.push_back(std::move(collider));
  }
  return colliders;
}

void SetColliders(Object& part, std::span<const ColliderData> colliders) {
  for (Collider* old : part.GetAll<Collider>()) old->Remove();
  for (const ColliderData& collider : colliders)
    AddShape(part, collider).SetMaterial(ModContent::Instance().physicMaterials[collider.materialIndex]);
}

}  // namespace kavit
