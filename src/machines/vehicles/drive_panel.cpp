/*
 * Presses on the panel become orders to the vehicle being driven. The gas buttons raise events, to
 * which Init subscribes once, and Tell looks up the current vehicle for each order, so the panel
 * needs no rewiring when the player changes vehicles. With no vehicle, an order does nothing.
 */
#include "machines/vehicles/drive_panel.h"

#include "core/level_controller.h"
#include "engine/widgets/drawing/image.h"
#include "machines/vehicles/base_vehicle_controller.h"

namespace kavit {

void HoldableButton::OnPointerDown(const PointerEvent&) {
  buttonPressed = true;
  pressAction.Raise();
}

void HoldableButton::OnPointerUp(const PointerEvent&) {
  // Cleared before the event is raised, since the panel's handler reads this flag to find which
  // buttons are still down.
  buttonPressed = false;
  releaseAction.Raise();
}

void DriveVehicleCanvasController::Init(LevelController& level) {
  levelController = level;
  leftGasButton->pressAction.Subscribe(*this, [this] { Tell(&BaseVehicleController::OnLeftGasPressed); });
  rightGasButton->pressAction.Subscribe(*this, [this] { Tell(&BaseVehicleController::OnRightGasPressed); });
  for (HoldableButton* button : {leftGasButton, rightGasButton})
    button->releaseAction.Subscribe(*this, [this] { OnGasReleased(); });
}

void DriveVehicleCanvasController::Tell(void (BaseVehicleController::*order)()) {
  if (BaseVehicleController* vehicle = levelController->currentDriveVehicle) (vehicle->*order)();
}

/// On a keyboard the next key is often down before the last is up.
void DriveVehicleCanvasController::OnGasReleased() {
  // The stop comes first, then any held button is pressed anew. With left held, then right pressed
  // and left let go, the vehicle stops and at once drives right.
  Tell(&BaseVehicleController::OnGasReleased);
  for (HoldableButton* button : {leftGasButton, rightGasButton})
    if (button->buttonPressed) button->pressAction.Raise();
}

void DriveVehicleCanvasController::SetActivateActionButtonStateAndSprite(bool shown, const Sprite& sprite) {
  activateButton->SetActive(shown);
  if (sprite) activatePicture->sprite = sprite;
}

void DriveVehicleCanvasController::OnActivateButton() { Tell(&BaseVehicleController::OnActivateButton); }

void DriveVehicleCanvasController::OnLocateButton() { levelController->LocateCurrentVehicle(); }

void DriveVehicleCanvasController::OnCloseButton() { levelController->ResetToolState(); }

}  // namespace kavit
