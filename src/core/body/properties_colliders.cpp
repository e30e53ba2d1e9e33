/*
 * Keeps chosen colliders from touching, and shrinks box and polygon shapes to make up for the
 * solver's skin. Ignored pairs are kept in `collidersPairs` and applied again whenever the
 * component is enabled. Base shapes are recorded first, either as they stand or grown back from
 * shrunken ones; a resize starts from them and not from the current shapes, so repeated resizes do
 * not add up.
 */
#include <algorithm>

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr float kShrink = 0.02f;  ///< In world units.
constexpr float kThinnestBox = 0.003f;

/// Moves each point away from the origin, by its own distance on each axis.
Polygon Grown(Polygon points, Vec2 distance) {
  // The distance is weighted by the point's direction: (3, 4) with 0.02 on both axes moves by
  // (0.012, 0.016). A negative distance shrinks the shape.
  for (Vec2& point : points) point += Normalized(point) * distance;
  return points;
}

}  // namespace

void Properties::OnEnable() {
  for (const auto& [collider, otherCollider] : collidersPairs)
    if (collider && otherCollider) collider->IgnoreCollision(*otherCollider);
}

void Properties::AddCollidersIgnore(Collider& collider, Collider& otherCollider) {
  collider.IgnoreCollision(otherCollider);
  collidersPairs.push_back({collider, otherCollider});
}

void Properties::RemoveCollidersIgnore(Collider& collider, Collider& otherCollider) {
  collider.IgnoreCollision(otherCollider, false);
  const auto found = std::ranges::find_if(collidersPairs, [&](const CollidersPair& pair) {
    return pair.collider == &collider && pair.otherCollider == &otherCollider;
  });
  if (found != collidersPairs.end()) collidersPairs.erase(found);
}

void Properties::UpdateIgnores() {
  std::erase_if(collidersPairs, [](const CollidersPair& pair) { return !pair.collider || !pair.otherCollider; });
}

void Properties::PasteCollisions() {
  // An object already on that layer is left alone, so a second paste during the wait does not
  // start another routine.
  if (Owner().Layer() == layer::kNoCollision) return;
  GetLayer();
  SetLayerWithPlainChildren(layer::kNoCollision);
  // Must follow the call above, which clears the flag.
  isPasting = true;
  Start(RestoreLayerAfterTwoSteps());
}

Routine Properties::RestoreLayerAfterTwoSteps() {
  co_await NextStep();
  co_await NextStep();
  // Any other call of `SetLayerWithPlainChildren` during the wait clears the flag, and the layer
  // it chose then stays.
  if (isPasting) SetLayerWithPlainChildren(layer);
}

void Properties::SetLayerWithPlainChildren(int newLayer) {
  isPasting = false;
  for (Object* child : Owner().Children())
    if (!child->Get<Properties>()) child->SetLayer(newLayer);
  Owner().SetLayer(newLayer);
}

/// Its own colliders of that kind, then those of its plain children.
template <class Shape>
std::vector<Shape*> Properties::Shapes() const {
  std::vector<Shape*> shapes = Owner().GetAll<Shape>();
  for (const Collider* collider : collidersInChildrenWithoutProperties)
    if (Shape* shape = collider ? collider->As<Shape>() : nullptr) shapes.push_back(shape);
  return shapes;
}

void Properties::GetOriginalSizes() { RecordBaseShapes(0); }

void Properties::SetOriginalColliderSize() { RecordBaseShapes(kShrink); }

void Properties::RecordBaseShapes(float growth) {
  // Turns a world distance into a local one: at scale 2, 0.02 becomes 0.01.
  const Vec2 localGrowth = growth / DivisibleScale(Owner());
  originalBoxCollidersSizes.clear();
  for (BoxCollider* box : Shapes<BoxCollider>()) originalBoxCollidersSizes.push_back({box, box->Size() + localGrowth});
  originalPolygonCollidersPoints.clear();
  for (PolygonCollider* polygon : Shapes<PolygonCollider>())
    originalPolygonCollidersPoints.push_back({polygon, Grown(polygon->Points(), localGrowth)});
}

void Properties::ResizeColliders() {
  if (originalBoxCollidersSizes.empty() && originalPolygonCollidersPoints.empty()) GetOriginalSizes();
  const Vec2 scale = DivisibleScale(Owner());
  // A box of local size 1 at scale 2 becomes 0.99, which is 1.98 in the world. The lower bound
  // keeps a box thinner than the skin from getting a size of zero or less.
  for (const auto& [box, size] : originalBoxCollidersSizes)
    if (box) box->SetSize(glm::max(size - kShrink / scale, kThinnestBox / scale));
  for (const auto& [polygon, points] : originalPolygonCollidersPoints) {
    const Polygon shrunk = Grown(points, -kShrink / scale);
    // A barrel or a point may be thinner than what is taken off.
    if (polygon) polygon->SetPoints(HasCrossingEdges(shrunk) ? points : shrunk);
  }
  if (auto* frames = Get<ResizeFrames>()) frames->Resize();
}

void ResizePropertiesColliders(const Object& object) {
  object.ForEachInChildren<Properties>([](Properties& properties) { properties.ResizeColliders(); });
}

}  // namespace kavit
