/*
 * Ties the tab strip, the catalogue and the category view together in one sliding panel. A click
 * on a tab arrives as an index, which `UpdateView` uses for the catalogue and the strip alike. The
 * tab index, the mirroring and whether the panel is out are kept here, and redraws and toggles
 * start from them.
 */
#include "ui/spawn/spawn_menu_window.h"

#include "engine/widgets/text/text.h"
#include "online/community/workshop_controller.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_category.h"
#include "ui/spawn/typed_buttons_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void SpawnMenuWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  targetScale = 1;
  typedButtonsController->OnTypedButtonClick.Subscribe(*this, [this](int index) { UpdateView(index, false); });
  UpdateView(0, false);
  UpdateWorkshopButton();
  // Sliding is a toggle, so a panel that is already out would be sent away without this check.
  if (opensOnShow && !isWindowShown) SwitchWindowState();
}

void SpawnMenuWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  // Pairs with the subscription in `Show`. A window that is hidden but kept would otherwise react
  // twice to each click after its next `Show`.
  typedButtonsController->OnTypedButtonClick.Unsubscribe(*this);
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
}

void SpawnMenuWindow::UpdateView(int index, bool forceUpdate) {
  auto& tabs = SpawnButtonsList::Instance().localSpawnButtonList;
  // Also covers an empty catalogue, where even tab 0 does not exist. The current index is then
  // left as it was.
  if (index < 0 || index >= int(tabs.size())) return;
  currentViewIndex = index;
  typedButtonsController->Select(index);
  spawnMenuCategory->Initialize(tabs[index].name, tabs[index].category, forceUpdate);
}

void SpawnMenuWindow::UpdateWorkshopButton() {
  // Set first, because the callback only ever puts in the expired icon.
  workshopImage->icon = workshopSprite;
  WorkshopController::Instance().FollowTimer(*this, {}, [this] { workshopImage->icon = expiredWorkshopSprite; });
}

void SpawnMenuWindow::SwitchWindowState() {
  // Both slides and the flag must change together, as neither slide is told which way to go.
  menuButtonSmoothSlide->Toggle();
  mainSmoothSlide->Toggle();
  isWindowShown = !isWindowShown;
}

void SpawnMenuWindow::ForceHide() {
  if (isWindowShown) SwitchWindowState();
}

void SpawnMenuWindow::Flip() {
  targetScale = -targetScale;
  spawnMenuCategory->FlipButtons(targetScale);
}

void SpawnMenuWindow::OpenPauseWindow() { Service<IWindowManager>().ShowWindow(WindowType::PauseWindow); }

// The menu stays open behind the window's scrim: what is downloaded joins it, and is looked for there next.
void SpawnMenuWindow::OpenWorkshop() { Service<IWindowManager>().ShowWindow(WindowType::WorkshopWindow); }

}  // namespace kavit
