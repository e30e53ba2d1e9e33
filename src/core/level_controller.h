#pragma once

#include "engine/scene/object.h"

namespace kavit {

class BaseVehicleController;
class DriveVehicleCanvasController;
class LevelController;

enum class LevelTools { None, DriveVehicle };

/// The play scene's canvas: slides the driving panel in and out, and opens the vote window.
class LevelCanvasController final : public Component {
 public:
  Ref<DriveVehicleCanvasController> driveVehicleCanvasController;
  Ref<Object> drivePanel;  ///< The object of that controller, which slides.

  void Init(LevelController& level);
  void OpenDriveUI(bool animated = true);
  void CloseDriveUI(bool animated = true);
  void HideAllCanvases() { CloseDriveUI(false); }
  void OnVoteButton();

 private:
  /// From 0 at rest to 1, half a screen below.
  void SetPanelLowering(float value);

  Ref<LevelController> levelController;
  float lowering = 0;
};

/// Starts the play scene, and knows whether the player is driving.
class LevelController final : public Component {
 public:
  LevelTools levelToolsState = LevelTools::None;
  Ref<BaseVehicleController> currentDriveVehicle;
  Ref<Object> savePreviewCamera;  ///< Switched on only to take a save's icon.
  Ref<LevelCanvasController> levelCanvasController;

  void SetDriveToolState(BaseVehicleController& vehicle);
  void SwitchLevelToolState(LevelTools state);
  /// Stops driving.
  void ResetToolState();
  /// Moves the camera to the vehicle being driven.
  void LocateCurrentVehicle();
  /// Offers the vote to a returning player, at most once a day.
  void CheckStartVoteWindow();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace kavit
