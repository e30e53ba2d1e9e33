/*
 * Lets the themes be chosen only where the map allows it, by switching the list's buttons when the
 * window shows; choosing one applies it and closes the window, while `Back` reopens the pause
 * window.
 */
#include "ui/windows/change_theme_window.h"

#include "core/global_setting.h"
#include "saves/maps/map_loader.h"
#include "ui/menus/theme_controls.h"
#include "ui/motion/open_tweens.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void ChangeThemeWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  smoothColor->Open();
  if (GlobalSetting::Instance().mapLoader->CanThemeBeChanged()) {
    themeList->ActivateButtons();
  } else {
    themeList->DeactivateButtons();
  }
}

void ChangeThemeWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  smoothColor->Close();
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

void ChangeThemeWindow::Back() {
  // `ShowWindow` makes a new window at each call, so a repeated press must stop here.
  if (Closing()) return;
  Close();
  Service<IWindowManager>().ShowWindow(WindowType::PauseWindow);
}

void ChangeThemeWindow::Choose(const Theme& theme) {
  themeList->DeactivateButtons();
  theme.ChangeThemeBackground();
  Close();
}

}  // namespace kavit
