#pragma once

#include "ui/windows/base_window.h"

namespace kavit {

class AchievementList;
class ChangeScene;
class PauseMenuUIController;
class UISmoothColor;
class UISmoothSlide;

/// The play scene's menu. Its first panel slides away to make room for the settings or the achievements.
class PauseWindow final : public BaseWindow {
 public:
  Ref<ChangeScene> changeScene;
  Ref<UISmoothSlide> pauseSmoothSlide;  ///< Open means out of the way.
  Ref<UISmoothSlide> settingsSmoothSlide;
  Ref<UISmoothSlide> achievementsSmoothSlide;
  Ref<UISmoothColor> backgroundSmoothColor;
  Ref<PauseMenuUIController> pauseMenuUIController;
  Ref<AchievementList> achievementList;

  void Show(WindowInfoPtr screenInfo) override;

  void OpenSettings();
  void OpenAchievements();
  /// Returns to the first panel.
  void Back();
  void ChangeTheme();
  /// Leaves the map.
  void Exit();
};

}  // namespace kavit
