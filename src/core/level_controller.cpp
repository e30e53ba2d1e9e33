/*
 * Runs the play scene's driving mode, its sliding panel and the delayed offer of the vote.
 * LevelController holds the mode and the driven vehicle, tells that vehicle when its menu opens or
 * closes, directs the camera and has LevelCanvasController move the panel. SetDriveToolState
 * enters driving and ResetToolState leaves it. The vehicle has to be stored before the panel
 * opens, because OpenDriveUI reads it back from the level to set up the action button.
 */
#include "core/level_controller.h"

#include "core/body/properties.h"
#include "core/game_controller.h"
#include "core/prefs/player_model.h"
#include "engine/widgets/canvas.h"
#include "input/camera/camera_movement_for_phone.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/vehicles/drive_panel.h"
#include "online/ads/ads_manager.h"
#include "online/votes/nomenklatura_controller.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

constexpr float kPanelOpenSeconds = 0.5f, kPanelCloseSeconds = 0.4f;
constexpr float kLocateSeconds = 0.5f;
constexpr float kVoteCheckDelay = 2;
constexpr int kStartsWithoutVote = 2;

bool IsWithinLastDay(std::optional<Date> date) {
  // A missing date counts as not recent. A date ahead of the clock counts as recent, since the
  // difference is then negative.
  return date && Service<WallClock>().Now() - *date < std::chrono::days(1);
}

/// A driven vehicle would soon leave the view; "Stop following" stays on offer, as for anything followed.
void FollowWithCamera(Object* target) {
  auto* camera = CameraMovementForPhone::Find();
  if (!camera) return;
  if (target) return camera->GlideToAndFollow(*target, kLocateSeconds);
  camera->Unfollow();
  camera->followGO = nullptr;
}

}  // namespace

void LevelCanvasController::Init(LevelController& level) {
  levelController = level;
  if (driveVehicleCanvasController) driveVehicleCanvasController->Init(level);
  HideAllCanvases();
}

void LevelCanvasController::OpenDriveUI(bool animated) {
  if (!drivePanel) return;
  drivePanel->SetActive(true);
  // A closing tween left running would switch the panel off at its end, although it had been
  // opened again.
  StopTweens();
  SetPanelLowering(animated ? 1 : 0);
  if (animated) Tween({.seconds = kPanelOpenSeconds}, [this](float t) { SetPanelLowering(1 - t); });
  if (const BaseVehicleController* vehicle = levelController->currentDriveVehicle) {
    driveVehicleCanvasController->SetActivateActionButtonStateAndSprite(
        vehicle->Owner().Require<Properties>().isMechanicManualActivated, vehicle->ActivationUISprite);
  }
}

void LevelCanvasController::CloseDriveUI(bool animated) {
  if (!drivePanel) return;
  StopTweens();
  if (!animated) return drivePanel->SetActive(false);
  // Starting from the present lowering lets a panel that is still half open close without a jump.
  Tween({.seconds = kPanelCloseSeconds, .onDone = [this] { drivePanel->SetActive(false); }},
        [this, from = lowering](float t) { SetPanelLowering(Lerp(from, 1, t)); });
}

void LevelCanvasController::SetPanelLowering(float value) {
  auto& frame = drivePanel->Require<RectTransform>();
  const float halfScreen = frame.RootCanvas()->referenceSize.y / 2;
  // The panel moves by the difference from the last lowering, so its rest position need not be
  // stored. With a reference height of 1080, going from 0 to 0.5 moves it down by 270. The old
  // value is needed here, so it is replaced only afterwards.
  frame.anchoredPosition.SetAt(kAxisY, frame.anchoredPosition->y - (value - lowering) * halfScreen);
  lowering = value;
}

void LevelCanvasController::OnVoteButton() {
  if (const auto* ads = FindService<AdsManager>(); ads && ads->isAdInProcess) return;
  auto& windows = Service<IWindowManager>();
  if (!windows.IsWindowActive(WindowType::VoteWindow)) windows.ShowWindow(WindowType::VoteWindow);
}

void LevelController::OnCreate() { GameController::Instance().currentLevelController = this; }

void LevelController::OnStart() {
  if (savePreviewCamera) savePreviewCamera->SetActive(false);
  SpawnMenuController::Initialize();
  levelCanvasController->Init(*this);
  After(kVoteCheckDelay, [this] { CheckStartVoteWindow(); });
  if (auto* reviews = FindService<NomenklaturaController>()) reviews->AskRateUs();
}

void LevelController::SetDriveToolState(BaseVehicleController& vehicle) {
  // A vehicle that is being replaced hears that its menu has closed. Choosing the same vehicle
  // again skips this, and it just gets OnDriveMenuShow once more.
  if (currentDriveVehicle && currentDriveVehicle != &vehicle) currentDriveVehicle->OnDriveMenuClose();
  currentDriveVehicle = vehicle;
  vehicle.OnDriveMenuShow();
  SwitchLevelToolState(LevelTools::DriveVehicle);
  FollowWithCamera(&vehicle.Owner());
}

void LevelController::SwitchLevelToolState(LevelTools state) {
  // Any other state leaves the panel as it is; closing it is the work of ResetToolState.
  if (state == LevelTools::DriveVehicle) levelCanvasController->OpenDriveUI();
  levelToolsState = state;
}

void LevelController::ResetToolState() {
  if (levelToolsState == LevelTools::DriveVehicle) {
    if (currentDriveVehicle) {
      currentDriveVehicle->OnDriveMenuClose();
      const auto* camera = CameraMovementForPhone::Find();
      // The camera is let go only if it still follows this vehicle, so that anything else it
      // follows by now is kept.
      if (camera && camera->followGO == &currentDriveVehicle->Owner()) FollowWithCamera(nullptr);
    }
    // This also runs when the vehicle no longer exists, so the panel closes in that case too.
    currentDriveVehicle = nullptr;
    levelCanvasController->CloseDriveUI();
  }
  levelToolsState = LevelTools::None;
}

void LevelController::LocateCurrentVehicle() {
  if (currentDriveVehicle) FollowWithCamera(&currentDriveVehicle->Owner());
}

void LevelController::CheckStartVoteWindow() {
  PlayerModel& player = PlayerModel::Instance();
  // GameController has already counted the present start, so the third start is the first that can
  // bring the offer.
  if (player.gameStartCount <= kStartsWithoutVote || player.HideAutoVote()) return;
  // Either date holds the offer back for 24 hours, counted from its time and not from midnight.
  if (IsWithinLastDay(player.GetVoteDateTime()) || IsWithinLastDay(player.GetStartVoteDate())) return;
  levelCanvasController->OnVoteButton();
  player.SaveStartVoteDate();
}

}  // namespace kavit
