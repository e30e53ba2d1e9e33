/*
 * Puts a head into a vehicle seat when it is dragged there in a paused game. During the drag the
 * closest slot shows whether it would accept the head, and ActualiseVehicleSlot then settles which
 * seat the head has. Someone dropped unseated near a free seat gets a hint instead.
 */
#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "input/camera/camera_movement_for_phone.h"
#include "machines/vehicles/slot_controller.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "ui/log/logger.h"

namespace kavit {

bool CameraMovementForPhone::IsSeatingSomeone() const { return GOtarget && Time::Paused() && GOtarget->Get<Head>(); }

void CameraMovementForPhone::CheckVehicleSlots(const Object& head) {
  if (selectedVehicleSlot) selectedVehicleSlot->HideSlotSprites();
  selectedVehicleSlot = SlotController::Closest(head.Position());
  if (!selectedVehicleSlot) return;
  selectedVehicleSlot->Accepts(head) ? selectedVehicleSlot->ShowFreeImage() : selectedVehicleSlot->ShowOccupyImage();
}

void CameraMovementForPhone::ActualiseVehicleSlot(Object& head) const {
  SlotController* oldSeat = head.Require<Properties>().attachetToSlot;
  SlotController* seat = SlotController::Closest(head.Position());
  // A refusal by the closest seat leaves the head in its old one.
  if (seat && !seat->Accepts(head)) seat = oldSeat;
  // With no seat close by, the old one is still freed and the head ends up without any.
  if (oldSeat && oldSeat != seat) oldSeat->FreeSlotAndReturnHeadGO();
  if (!seat) return;
  seat->OccupyBy(head);
  if (seat != oldSeat && seatedSound) seatedSound->Play();
}

void CameraMovementForPhone::ExplainSeating(const Object& dropped) {
  if (!dropped.Get<HumanController>() || dropped.Require<Properties>().attachetToSlot) return;
  const SlotController* seat = SlotController::Closest(dropped.Position());
  if (seat && !seat->isOccupy) TellPlayer("To seat someone, pause and drag the head to the seat.");
}

}  // namespace kavit
