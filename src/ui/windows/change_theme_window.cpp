#include "ui/windows/change_theme_window.h"

#include "core/global_setting.h"
#include "engine/widgets/canvas.h"
#include "saves/maps/map_loader.h"
#include "ui/motion/open_tweens.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void ChangeThemeWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  smoothColor->Open();
  themeList->Require<CanvasGroup>().interactable = GlobalSetting::Instance().mapLoader->CanThemeBeChanged();
}

void ChangeThemeWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  smoothColor->Close();
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

void ChangeThemeWindow::Back() {
  if (Closing()) return;
  Close();
  Service<IWindowManager>().ShowWindow(WindowType::PauseWindow);
}

void ChangeThemeWindow::Choose(int themeIndex) {
  themeList->Require<CanvasGroup>().interactable = false;
  GlobalSetting::Instance().mapLoader->ChangeMapBackground(themeIndex);
  Close();
}

}  // namespace kavit
