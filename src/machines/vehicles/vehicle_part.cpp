/*
 * Runs one part of a vehicle as a node in a tree: its health, its dents, how it tears off, and how
 * people pass through it. Init walks the tree down from the root and must come before blows, since
 * it fills in health, parent and attachment. FeelsContact says whether a contact counts; TakeBlow
 * dents the part and its direct children and hands the damage to CollectImpulse, which may end in
 * DeAttachPart. Step later restores the collisions that were switched off, for a torn-off part and
 * for people who got out.
 */
#include "machines/vehicles/vehicle_part.h"

#include <utility>

#include "core/body/properties.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "machines/deformation/deformable_object.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/weapons/guns/gun.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kBlowReach = 3;                                ///< Damage falls off over this distance,
constexpr float kWeakestShare = 0.1f, kStrongestShare = 0.9f;  ///< between these shares.
constexpr float kClearDistance = 5;

}  // namespace

using Deformation2D::DeformableObject;
using Deformation2D::VertexContextModel;

void VehicleDeformablePartController::Init(VehicleDeformablePartController* parent) {
  parentPart = parent;
  // Null for the root, which therefore does not count as attached: DeAttachPart on it only
  // switches off its joints.
  isAttached = parent;
  currentHP = maxHP;
  if (parent) IgnoreWhileAttached(*parent->thisCollider);
  for (Collider* other : forcesIgnoredColliders)
    if (other) IgnoreWhileAttached(*other);
  for (VehicleDeformablePartController* child : childParts)
    if (child) child->Init(this);
}

void VehicleDeformablePartController::IgnoreWhileAttached(Collider& other) {
  thisCollider->IgnoreCollision(other);
  ignoredColliders.push_back(other);
}

std::vector<Ref<VertexContextModel>> VehicleDeformablePartController::ReturnVehicleVertextContext() const {
  std::vector<Ref<VertexContextModel>> areas;
  if (!VerticiesContextParentGO) return areas;
  for (const Object* marker : VerticiesContextParentGO->Children())
    if (auto* area = marker->Get<VertexContextModel>(); area && marker->tag == tag::kVertexContext)
      areas.push_back(area);
  return areas;
}

// Direct children only, without those that are gone, torn off or destroyed. The plain pointers are
// for use at once, not for keeping.
std::vector<VehicleDeformablePartController*> VehicleDeformablePartController::AttachedChildren() const {
  std::vector<VehicleDeformablePartController*> attached;
  for (VehicleDeformablePartController* child : childParts)
    if (child && child->isAttached && !child->Destroyed()) attached.push_back(child);
  return attached;
}

bool VehicleDeformablePartController::FeelsContact() {
  if (!isDamageReciver) return false;
  // The first contact is swallowed, and it clears the flag of the direct children too, so their
  // next one counts. A part that takes no damage returns before its flag is spent.
  if (!std::exchange(ignoreFirstImpulse, false)) return true;
  for (auto* child : AttachedChildren()) child->ignoreFirstImpulse = false;
  return false;
}

void VehicleDeformablePartController::TakeBlow(Vec2 point, Vec2 normal, float impulse) {
  // Children get the raw impulse, while this part caps it first. With default limits and a blow of
  // 50 struck 1.5 units from both, a child loses 50 * 0.5 = 25 and this part min(50, 30) * 0.5 =
  // 15. The ratio scales a child's dent, not its damage.
  for (auto* child : AttachedChildren()) {
    const float dent = std::min(child->parentImpulseAssignRatio * impulse, maxImpulseToCollect);
    child->Owner().Require<DeformableObject>().AddDeform(point, normal, dent);
    child->CollectImpulse(impulse, point);
  }
  const float hit = std::min(impulse, maxImpulseToCollect);
  CollectImpulse(hit, point, collisionImpulseDecrease);
  Owner().Require<DeformableObject>().AddDeform(point, normal, hit);
}

void VehicleDeformablePartController::CollectImpulse(float impulse, Vec2 point, float collisionDecrease) {
  // At 1.5 units the share is 0.5. At the point itself it is held to 0.9, and from 2.7 units on it
  // stays at 0.1.
  const float falloff = Clamp(1 - Distance(Owner().Position(), point) / kBlowReach, kWeakestShare, kStrongestShare);
  const float damage = Clamp(impulse * collisionDecrease * falloff, minImpulseToCollect, maxImpulseToCollect);
  // Taken before any health is lost, because the tests below ask where the part stood when the
  // blow came.
  const bool atFuse = std::abs(currentHP - minHPFuse) <= 1e-6f * std::max(currentHP, 1.0f);
  if (currentHP <= 0 || (atFuse && damage < minHPFuse)) return;

  // A blow that would cross the fuse stops there, and the fuse moves to one below the rescaled
  // limit. With a fuse of 20, a limit of 30 and a scaler of 1, 35 health less 30 becomes 29, and
  // damage below 29 is ignored from then on.
  if (currentHP > minHPFuse && currentHP - damage < minHPFuse) {
    maxImpulseToCollect *= HPFuseScaler;
    currentHP = minHPFuse = maxImpulseToCollect - 1;
    return;
  }
  currentHP -= damage;
  if (isAttached && atFuse && damage > minHPFuse) {
    // An attached part ends at exactly zero. A loose one may go below it, which the test at the
    // top treats the same.
    currentHP = 0;
    if (canBeDeattached) DeAttachPart();
  }
  MakeDamageEvents();
}

void VehicleDeformablePartController::DeAttachPart() {
  for (Joint* joint : jointsToRemove)
    if (joint) joint->SetEnabled(false);
  // Runs once: the flag falls before the controller is told, so a call back into here returns.
  if (!std::exchange(isAttached, false)) return;

  // The controller is told while the part still hangs in the vehicle's tree. After that it becomes
  // a sibling of its former parent, and parentPart stays set because Step measures the distance to
  // it.
  if (baseVehicleController) baseVehicleController->OnDeattachPart(Owner());
  Owner().SetParent(parentPart ? parentPart->Owner().Parent() : nullptr);
  auto& properties = Owner().Require<Properties>();
  properties.mainObject = nullptr;
  properties.objectId = -1;  // No template makes it alone, so a save cannot hold it.
  if (auto* gun = Get<Gun>()) gun->BrokeGun();
}

void VehicleDeformablePartController::DestroyAllChildParts() {
  // DeAttachPart leaves childParts alone, so loose parts are still listed here.
  for (VehicleDeformablePartController* child : childParts)
    if (child) child->Owner().Destroy();
}

void VehicleDeformablePartController::Step() {
  if (!isAttached && parentPart) CollideAgainOnceClear();
  // Backwards, because erasing moves the later entries down.
  for (size_t i = passengers.size(); i-- > 0;) {
    if (!HasLeft(passengers[i])) continue;
    SetPassesThrough(passengers[i], false);
    passengers.erase(passengers.begin() + i);
  }
}

void VehicleDeformablePartController::CollideAgainOnceClear() {
  // Measured between the two origins. Colliding again while they still overlap would make the
  // physics shove them apart. Clearing parentPart below ends this check for good; a root never has
  // one, so what it ignores stays ignored.
  if (Distance(Owner().Position(), parentPart->Owner().Position()) <= kClearDistance) return;
  for (Collider* other : std::exchange(ignoredColliders, {}))
    if (other) thisCollider->IgnoreCollision(*other, false);
  parentPart = nullptr;
}

void VehicleDeformablePartController::SetCollisionsWithHumanState(Object& head, bool passThrough) {
  Object& person = *head.Parent();
  auto known = std::ranges::find(passengers, &person, [](const Passenger& one) { return one.person.Ptr(); });
  Passenger passenger{person};
  // An earlier entry is undone with its own list of colliders before a new one is gathered, since
  // what the person holds may have changed. This also keeps one entry to a person.
  if (known != passengers.end()) {
    SetPassesThrough(*known, false);
    passengers.erase(known);
  }
  if (!passThrough) return;

  const auto include = [&](Collider& collider) { passenger.colliders.push_back(collider); };
  person.ForEachInChildren<Collider>(include);
  person.ForEachInChildren<HumanController>([&](HumanController& part) {
    passenger.partsInside.push_back(part.Owner());
    if (part.takenObj) part.takenObj->ForEachInChildren<Collider>(include);
  });
  SetPassesThrough(passenger, true);
  passengers.push_back(std::move(passenger));
}

void VehicleDeformablePartController::SetPassesThrough(const Passenger& passenger, bool passThrough) {
  for (Collider* collider : passenger.colliders) {
    if (!collider) continue;
    thisCollider->IgnoreCollision(*collider, passThrough);
    // One level deep: parts that hang on the children are not touched.
    for (VehicleDeformablePartController* child : childParts)
      if (child) child->thisCollider->IgnoreCollision(*collider, passThrough);
  }
}

// Whoever is seated has not left. After that each limb is struck off the first time it is outside
// the box, and is not put back if it swings in again; a limb that is gone counts as outside.
// Positions are turned into the part's own space, so the box moves with the vehicle.
bool VehicleDeformablePartController::HasLeft(Passenger& passenger) const {
  if (passenger.person && baseVehicleController->Seats(*passenger.person)) return false;
  std::erase_if(passenger.partsInside, [this](const Ref<Object>& part) {
    return !part || !passengerBox.Contains(Owner().InverseTransformPoint(part->Position()));
  });
  return passenger.partsInside.empty();
}

void VehicleDeformablePartController::SetSpritesColor(Color color) {
  Owner().Require<SpriteRenderer>().color = color;
  for (auto* child : AttachedChildren()) child->SetSpritesColor(color);
}

void VehicleDeformablePartController::SetSpritesAlpha(float alpha) {
  Owner().Require<SpriteRenderer>().color.a = alpha;
  for (auto* child : AttachedChildren()) child->SetSpritesAlpha(alpha);
}

Color VehicleDeformablePartController::GetSpriteColor() const { return Owner().Require<SpriteRenderer>().color; }

void VehicleObjectActionHelper::OnObjectAction(ObjectAction action) {
  const auto& part = Owner().Require<VehicleDeformablePartController>();
  if (part.isAttached && part.baseVehicleController) part.baseVehicleController->OnObjectAction(action);
}

}  // namespace kavit
