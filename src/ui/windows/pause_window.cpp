/*
 * Moves the pause menu between its panels and on to other windows. The first panel slides out when
 * the settings or achievements slide in, and `Back` reverses both cases alike. Changing the theme
 * replaces this window with another, while `Exit` starts the scene change and hides whatever
 * windows are open.
 */
#include "ui/windows/pause_window.h"

#include "core/global_setting.h"
#include "core/slow_motion.h"
#include "engine/render/camera.h"
#include "online/achievements/achievement_views.h"
#include "ui/menus/change_scene.h"
#include "ui/menus/theme_controls.h"
#include "ui/motion/open_tweens.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void PauseWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  pauseMenuUIController->UpdateChangeThemeStatus();
}

void PauseWindow::OpenSettings() {
  pauseSmoothSlide->Open();
  settingsSmoothSlide->Open();
  backgroundSmoothColor->Open();
}

void PauseWindow::OpenAchievements() {
  pauseSmoothSlide->Open();
  achievementsSmoothSlide->Open();
  achievementList->OnOpened();
  achievementList->CheckNewAchievements();
}

void PauseWindow::Back() {
  pauseSmoothSlide->Close();
  settingsSmoothSlide->Close();
  achievementsSmoothSlide->Close();
  backgroundSmoothColor->Close();
}

void PauseWindow::ChangeTheme() {
  // A press during the closing would otherwise open a second theme window.
  if (Closing()) return;
  Service<IWindowManager>().ShowWindow(WindowType::ChangeThemeWindow);
  Close();
  SpawnMenuController::ForceHide();
}

void PauseWindow::Exit() {
  changeScene->Change();
  // The main camera need not carry a `SlowMotion`.
  if (auto* slowMotion = GlobalSetting::Instance().mainCamera->Get<SlowMotion>()) slowMotion->Play();
  Service<IWindowManager>().HideAllActiveWindows();
}

}  // namespace kavit
