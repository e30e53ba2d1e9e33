#include "core/level_controller.h"

#include "core/game_controller.h"
#include "core/prefs/player_model.h"
#include "engine/widgets/canvas.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

constexpr float kPanelOpenSeconds = 0.5f, kPanelCloseSeconds = 0.4f;
constexpr float kVoteCheckDelay = 2;
constexpr int kStartsWithoutVote = 2;

bool IsWithinLastDay(std::optional<Date> date) {
  return date && Service<WallClock>().Now() - *date < std::chrono::days(1);
}

}  // namespace

void LevelCanvasController::Init(LevelController& level) {
  levelController = level;
  // TODO(vehicles): driveVehicleCanvasController->Init(level); content sets it and drivePanel.
  HideAllCanvases();
}

void LevelCanvasController::OpenDriveUI(bool animated) {
  if (!drivePanel) return;
  drivePanel->SetActive(true);
  StopTweens();
  SetPanelLowering(animated ? 1 : 0);
  if (animated) Tween({.seconds = kPanelOpenSeconds}, [this](float t) { SetPanelLowering(1 - t); });
  // TODO(vehicles): SetActivateActionButtonStateAndSprite, from the driven vehicle's isMechanicManualActivated.
}

void LevelCanvasController::CloseDriveUI(bool animated) {
  if (!drivePanel) return;
  StopTweens();
  if (!animated) return drivePanel->SetActive(false);
  Tween({.seconds = kPanelCloseSeconds, .onDone = [this] { drivePanel->SetActive(false); }},
        [this, from = lowering](float t) { SetPanelLowering(Lerp(from, 1, t)); });
}

void LevelCanvasController::SetPanelLowering(float value) {
  auto& frame = drivePanel->Require<RectTransform>();
  const float halfScreen = frame.RootCanvas()->referenceSize.y / 2;
  frame.anchoredPosition.y -= (value - lowering) * halfScreen;
  lowering = value;
}

void LevelCanvasController::OnVoteButton() {
  // TODO(online): do nothing while AdsManager::isAdInProcess.
  Service<IWindowManager>().ShowWindow(WindowType::VoteWindow);
}

void LevelController::OnCreate() { GameController::Instance().currentLevelController = this; }

void LevelController::OnStart() {
  if (savePreviewCamera) savePreviewCamera->SetActive(false);
  SpawnMenuController::Initialize();
  levelCanvasController->Init(*this);
  After(kVoteCheckDelay, [this] { CheckStartVoteWindow(); });
  // TODO(online): NomenklaturaController::AskRateUs.
}

void LevelController::SetDriveToolState(BaseVehicleController&) {
  // TODO(vehicles): remember the vehicle as currentDriveVehicle, and call its OnDriveMenuShow.
  SwitchLevelToolState(LevelTools::DriveVehicle);
}

void LevelController::SwitchLevelToolState(LevelTools state) {
  if (state == LevelTools::DriveVehicle) levelCanvasController->OpenDriveUI();
  levelToolsState = state;
}

void LevelController::ResetToolState() {
  if (levelToolsState == LevelTools::DriveVehicle) {
    // TODO(vehicles): currentDriveVehicle->OnDriveMenuClose.
    currentDriveVehicle = nullptr;
    levelCanvasController->CloseDriveUI();
  }
  levelToolsState = LevelTools::None;
}

void LevelController::LocateCurrentVehicle() {
  // TODO(vehicles): CameraMovementForPhone::MoveCameraTo the driven vehicle's locationRigidBody, over 0.5 s.
}

void LevelController::CheckStartVoteWindow() {
  PlayerModel& player = PlayerModel::Instance();
  if (player.gameStartCount <= kStartsWithoutVote || player.HideAutoVote()) return;
  if (IsWithinLastDay(player.GetVoteDateTime()) || IsWithinLastDay(player.GetStartVoteDate())) return;
  levelCanvasController->OnVoteButton();
  player.SaveStartVoteDate();
}

}  // namespace kavit
