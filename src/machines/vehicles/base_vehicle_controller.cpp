/*
 * Wheels are driven here from two sources: a wired input, which takes the vehicle's own facing,
 * and the driving panel, which sets input and direction itself. Both end in GetOutputData, which
 * applies the torque. The rest looks after the seats, whose occupants are separate objects and so
 * must be released, moved or mirrored along with the vehicle.
 */
#include "machines/vehicles/base_vehicle_controller.h"

#include "core/game_controller.h"
#include "core/level_controller.h"
#include "engine/log.h"
#include "engine/physics/body.h"
#include "machines/vehicles/slot_controller.h"
#include "machines/vehicles/vehicle_part.h"
#include "people/head.h"
#include "people/held_things.h"

namespace kavit {
namespace {

constexpr float kDefaultMaxSpin = 5000, kDefaultTorque = 50;

}  // namespace

void BaseVehicleController::OnCreate() {
  Mechanic::OnCreate();
  BaseVehicleBody->Init(nullptr);
  locationRigidBody = BaseVehicleBody->thisRigidBody;
  for (int i = 0; i < int(slots.size()); ++i) slots[i]->slotID = i;
}

void BaseVehicleController::AddInputData() {
  // Nothing reads the last two, but saves hold as many values as a motor wheel has.
  inputData.insert(inputData.end(), {{"max torque", kDefaultMaxSpin}, {"", kDefaultTorque}, {"", -1}, {"", 1}});
}

void BaseVehicleController::GetOutputData() {
  // A broken engine turns an input of 1 into 0, while a negative input is kept.
  if (!isEngineStartable) activationInput = std::min(activationInput, 0.0f);
  if (!IsOn()) {
    direction = 0;
    return;
  }
  // Chosen only when none is set, so a direction from the panel survives. Facing 1 gives -1, and
  // facing -1 gives 1. Switching off clears it, so a vehicle flipped meanwhile chooses afresh.
  if (direction == 0) direction = kClockwise * Owner().Facing();
  for (const VehicleWheel* wheel : wheels) {
    Body* body = wheel ? wheel->thisRigidBody.Ptr() : nullptr;
    // A wheel at the limit or beyond gets no more torque, but is not braked either.
    if (body && std::abs(body->AngularVelocity()) < inputData[MaxSpin].value)
      body->AddTorque(inputData[Torque].value * direction * TorqueShare());
  }
}

float BaseVehicleController::FastestWheelSpin() const {
  float fastest = 0;
  for (const VehicleWheel* wheel : wheels)
    if (wheel && wheel->thisRigidBody) fastest = std::max(fastest, std::abs(wheel->thisRigidBody->AngularVelocity()));
  return fastest;
}

void BaseVehicleController::OnGasPressed(float turn) {
  if (!isEngineStartable) return;
  activationInput = 1;
  direction = turn;
}

void BaseVehicleController::OnGasReleased() { activationInput = direction = 0; }

void BaseVehicleController::OnDeattachPart(const Object& part) {
  // References to wheels that no longer exist are dropped along with the detached one, so they
  // cannot keep the list from becoming empty.
  std::erase_if(wheels, [&](const Ref<VehicleWheel>& wheel) { return !wheel || &wheel->Owner() == &part; });
  if (wheels.empty()) OnPartFullyDamaged();
}

// The result is a separate list of seats whose head still exists, so callers can use the head
// unchecked and free seats while they loop.
std::vector<SlotController*> BaseVehicleController::OccupiedSlots() const {
  std::vector<SlotController*> occupied;
  for (SlotController* slot : slots)
    if (slot->isOccupy && slot->occupyHeadObject) occupied.push_back(slot);
  return occupied;
}

bool BaseVehicleController::Seats(const Object& person) const {
  return std::ranges::any_of(slots, [&](const SlotController* slot) { return slot->Holds(person); });
}

void BaseVehicleController::OnSlotOccupyBy(Object& head) { BaseVehicleBody->SetCollisionsWithHumanState(head, true); }

void BaseVehicleController::AssignPassengerToSlot(Head& head, int index) {
  if (index < 0 || index >= int(slots.size())) return Log::Warning("{} has no seat {}", Owner().name, index);
  if (slots[index]->isOccupy) return Log::Warning("ERROR: Slot Already Ocuuped!!");
  slots[index]->OccupyBy(head.Owner());
  Log::Info("Slot:{} was assigned", index);
}

void BaseVehicleController::ReleaseSlotsPassangers() {
  for (SlotController* slot : OccupiedSlots()) {
    Object& head = *slot->FreeSlotAndReturnHeadGO();
    // Subtracting the wrapped angle leaves whole turns only: a head at 370 goes to 360, upright
    // without spinning back a full turn.
    head.SetPose(slot->releasePoint->Position(), head.Angle() - WrapAngle(head.Angle()));
    // Comes after the move, because until then the person still overlaps the vehicle and has to
    // pass through it.
    BaseVehicleBody->SetCollisionsWithHumanState(head, false);
  }
}

void BaseVehicleController::MoveSlotsOnMoveParent(Vec2 displacement) {
  for (SlotController* slot : OccupiedSlots()) {
    const CarryingHeldThings carrying(*slot->occupyHeadObject);
    slot->occupyHeadObject->SetPosition(slot->occupyHeadObject->Position() + displacement);
  }
}

void BaseVehicleController::OnObjectAction(ObjectAction action) {
  // Passengers are let out before the parts are destroyed, so that they are not left tied to a
  // vehicle that is going.
  if (action == ObjectAction::Remove) {
    if (LevelController* level = GameController::Instance().currentLevelController) level->ResetToolState();
    ReleaseSlotsPassangers();
    BaseVehicleBody->DestroyAllChildParts();
  } else if (action == ObjectAction::Flip) {
    // A passenger who was selected too has been mirrored already.
    for (SlotController* slot : OccupiedSlots())
      slot->OccupyBy(*slot->occupyHeadObject, slot->occupyHeadObject->Facing() != slot->HumanDummy->Facing());
  }
}

}  // namespace kavit
