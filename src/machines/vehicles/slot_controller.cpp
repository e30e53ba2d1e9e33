/*
 * Seating a person runs in a fixed order: free the seat of anyone else, remove old joints, settle
 * which way person and dummy face, then pose each body part on the dummy and tie it to the
 * vehicle's body. Freeing undoes the joints and the drawing order but keeps the head reference,
 * which callers use to place the person. The seat and the parts point at each other, so both sides
 * are cleared together.
 */
#include "machines/vehicles/slot_controller.h"

#include <utility>

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "online/analytics/statistic_manager_controller.h"
#include "people/head.h"
#include "people/held_things.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {
namespace {

constexpr float kJointFrequency = 10;
constexpr float kJointBreakForce = 300;

/// With all that the person wears, which so stays in front of its body part.
void ShiftSortingOrder(const Object& person, int change) {
  // Inactive children are included, so that a part hidden or shown while seated still gets equal
  // shifts both ways.
  person.ForEachInChildren<SpriteRenderer>([=](auto& sprite) { sprite.sortingOrder += change; }, Inactive::Include);
  person.ForEachInChildren<SortingGroup>([=](auto& group) { group.sortingOrder += change; }, Inactive::Include);
}

template <class Kind>
Joint& AddSeatJoint(Object& part, Body& vehicle) {
  Kind& joint = part.Add<Kind>();
  joint.SetConnectedBody(&vehicle);
  // The anchor is taken from where the part is now, so the part has to be posed before it is tied.
  joint.SetAutoConnectedAnchor(true);
  joint.SetFrequency(kJointFrequency);
  joint.SetDampingRatio(1);
  return joint;
}

}  // namespace

SlotController* SlotController::Closest(Vec2 point) {
  SlotController* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (SlotController* slot : CurrentScene().FindAll<SlotController>()) {
    const float distance = Distance(slot->Owner().Position(), point);
    // Each seat has its own reach, and the nearest so far narrows it further. With reaches of 2,
    // seats at 1.5 and 1.8 yield the first, and one at 2.5 is never taken.
    if (distance > std::min(least, slot->activationDistance)) continue;
    least = distance;
    closest = slot;
  }
  return closest;
}

bool SlotController::Accepts(const Object& head) const {
  // A taken seat still accepts its own occupant, so that they can be put back in place.
  if (isOccupy) return occupyHeadObject == &head;
  const auto* part = head.Get<HumanController>();
  if (!part) StatisticManagerController::SendEvent("properties.humanController_NULL");
  return part && (canDeadBodyAttached || part->health != 0);
}

void SlotController::OccupyBy(Object& head, bool forceFlip) {
  // Seating the same person again, as a flip does, skips this block. Otherwise their sorting order
  // would sink further each time: with a change of 10, by 20 after two calls.
  if (!Holds(*head.Parent())) {
    FreeSlotAndReturnHeadGO();
    person = head.Parent();
    ShiftSortingOrder(*person, -humanOrderChange);
  }
  isOccupy = true;
  occupyHeadObject = head;
  HideSlotSprites();
  // Someone reseated still has joints from the old pose, which would pull against the new one.
  Untie();
  baseVehicleController->OnSlotOccupyBy(head);

  // Limbs that have come off stay where they lie.
  const std::vector<HumanController*> parts = head.GetAllInChildren<HumanController>();
  const CarryingHeldThings carrying(parts);
  Face(head, forceFlip);
  for (HumanController* part : parts) {
    Pose(*part);
    Tie(*part);
  }
}

void SlotController::Face(Object& head, bool forceFlip) {
  // The dummy's scale is local to the vehicle, hence the product: a head facing -1 in a vehicle
  // facing -1 gives 1.
  if (!forceFlip && flipedAllowed) return SetDummyFacing(head.Facing() * baseVehicleController->Owner().Facing());
  if (forceFlip || head.Facing() != HumanDummy->Facing()) head.SetLocalScale(head.LocalScale() * Vec2(-1, 1));
}

void SlotController::SetDummyFacing(float facing) { HumanDummy->SetLocalScale({facing, 1}); }

void SlotController::Pose(HumanController& part) const {
  Object& object = part.Owner();
  const Object& model = HumanDummy->Require<HumanSaveLinks>().spriteRenderers.at(part.partIndex)->Owner();
  // At the person's own size, which need not be the dummy's.
  const Vec2 fromHips = HumanDummy->InverseTransformPoint(model.Position());
  // For a person twice the dummy's size, an offset of 0.5 from the hips becomes 1.
  const Vec2 size = DivisibleScale(*occupyHeadObject) / DivisibleScale(*HumanDummy);
  object.SetPose(HumanDummy->TransformPoint(fromHips * size),
                 object.Angle() + DeltaAngle(object.Angle(), model.Angle()));
  part.ResolveBones();
  part.skipBoneBreakTestOnce = true;
  if (!part.rb || part.rb->IsStatic()) return;
  // Starting at the vehicle's own speed at this point spares the new joints a jolt when someone is
  // seated in motion.
  part.rb->SetVelocity(baseVehicleController->locationRigidBody->VelocityAt(object.Position()));
  part.rb->SetAngularVelocity(0);
}

void SlotController::Tie(HumanController& part) {
  part.properties->attachetToSlot = this;
  const auto& ties = HumanDummy->Require<HumanDummyHelper>();
  // A part in both lists gets two joints. Both are kept for removal, while its slotJoint ends up
  // as the fixed one, which is made last.
  const auto keep = [&](Joint& joint) {
    if (Contains(ties.toMakeJointBreakable, part.partIndex)) joint.SetBreakForce(kJointBreakForce);
    seatJoints.push_back(joint);
    part.slotJoint = joint;
  };
  Body& vehicle = *baseVehicleController->locationRigidBody;
  if (Contains(ties.springConnections, part.partIndex)) keep(AddSeatJoint<SpringJoint>(part.Owner(), vehicle));
  if (Contains(ties.fixedConnections, part.partIndex)) keep(AddSeatJoint<FixedJoint>(part.Owner(), vehicle));
}

void SlotController::Untie() {
  // Joints that have already gone, for instance by breaking, read as null and are skipped.
  for (Joint* joint : std::exchange(seatJoints, {}))
    if (joint) joint->Remove();
  if (!person) return;
  for (HumanController* part : person->GetAllInChildren<HumanController>()) {
    // A part that by now belongs to another seat keeps its link to that one.
    if (part->properties->attachetToSlot != this) continue;
    part->properties->attachetToSlot = nullptr;
    part->slotJoint = nullptr;
  }
}

Object* SlotController::FreeSlotAndReturnHeadGO() {
  // Freeing a free seat changes nothing and returns the last head, which may be null. That lets
  // OccupyBy, Step and OnDestroy call this without checking first.
  if (!std::exchange(isOccupy, false)) return occupyHeadObject;
  Untie();
  if (person) ShiftSortingOrder(*person, humanOrderChange);
  SetDummyFacing(1);
  HideSlotSprites();
  return occupyHeadObject;
}

void SlotController::Step() {
  // The head can be destroyed while seated; its reference then reads as null and the seat opens
  // again.
  if (isOccupy && !occupyHeadObject) FreeSlotAndReturnHeadGO();
}

void SlotController::HideSlotSprites() {
  slotFreeImage->SetActive(false);
  slotOccupyImage->SetActive(false);
}

void HumanObjectActionHelper::OnObjectAction(ObjectAction action) {
  if (action == ObjectAction::Remove && head) head->humanController->LeaveSeat();
}

}  // namespace kavit
