/*
 * Finds what a finger points at and takes hold of it. Both pickers query Physics and let Best
 * choose; the near one widens to a circle only when the exact point yields nothing.
 */
#include "input/picking.h"

#include <tuple>

#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

constexpr float kGripFrequency = 20;

bool IsLookedThrough(const Collider& collider) {
  const Object& object = collider.Owner();
  return object.tag == tag::kWater || object.tag == tag::kRaycastIgnore || object.tag == tag::kBound ||
         object.Root().tag == tag::kBound;
}

/// The best of the colliders for a finger at `point`. Of equals the newest wins, as it is drawn in front.
Collider* Best(const ColliderList& colliders, Vec2 point) {
  Collider* best = nullptr;
  std::tuple<bool, float, float> bestRank;
  for (Collider* collider : colliders) {
    if (IsLookedThrough(*collider) || !collider->AttachedBody()) continue;
    // Compared from left to right, the smaller winning: a solid collider 0.3 away beats a trigger
    // right under the point, and Z decides only at equal distance.
    const std::tuple rank{collider->IsTrigger(), Distance(collider->ClosestPoint(point), point), collider->Owner().Z()};
    if (best && rank > bestRank) continue;
    best = collider;
    bestRank = rank;
  }
  return best;
}

}  // namespace

bool IsPointerOverUIObject(Vec2 screenPoint) { return Service<Widgets>().CoversWorldAt(screenPoint); }

Collider* PickCollider(Vec2 point) { return Best(Service<Physics>().OverlapPoint(point), point); }

Collider* PickColliderNear(Vec2 point, float radius, LayerMask layers) {
  // This first try heeds no `layers`; they restrict the circle alone.
  if (Collider* collider = PickCollider(point)) return collider;
  return Best(Service<Physics>().OverlapCircle(point, radius, layers), point);
}

TargetJoint& Grip(Object& body, Vec2 point) {
  auto& joint = body.Add<TargetJoint>();
  joint.SetAnchor(body.InverseTransformPoint(point));
  // Target and anchor start as the same spot, so the grip does not pull until one of them moves.
  joint.SetTarget(point);
  joint.SetFrequency(kGripFrequency);
  return joint;
}

}  // namespace kavit
