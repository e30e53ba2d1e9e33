#pragma once

#include "ui/windows/base_window.h"

namespace kavit {

class IconView;
class SpawnMenuCategory;
class SpawnMenuElementsController;
class TypedButtonsController;
class UISmoothSlide;

/// The panel that things are dragged out of, with the buttons that lead to the other windows.
class SpawnMenuWindow final : public BaseWindow {
 public:
  Ref<SpawnMenuCategory> spawnMenuCategory;
  Ref<TypedButtonsController> typedButtonsController;
  Ref<SpawnMenuElementsController> elementsController;
  Ref<UISmoothSlide> mainSmoothSlide;
  Ref<UISmoothSlide> menuButtonSmoothSlide;
  Ref<IconView> workshopImage;
  std::string workshopSprite, expiredWorkshopSprite;  ///< The second says that there is a new list to fetch.
  bool opensOnShow = true;                            ///< The panel slides in at once.

  /// -1 while things are spawned mirrored, else 1.
  float ComponentTargetScale() const { return targetScale; }
  bool IsWindowShown() const { return isWindowShown; }

  void Show(WindowInfoPtr screenInfo) override;
  void Hide(std::function<void()> onComplete, bool isNeedDestroy) override;

  /// Shows a tab. The one that is shown already is redrawn only when forced.
  void UpdateView(int index, bool forceUpdate);
  void ForceUpdateView() { UpdateView(currentViewIndex, true); }
  void UpdateWorkshopButton();
  /// Slides the panel in or out.
  void SwitchWindowState();
  void ForceHide();
  void Flip();
  void OpenPauseWindow();
  void OpenWorkshop();

 private:
  int currentViewIndex = 0;
  float targetScale = 1;
  bool isWindowShown = false;
};

}  // namespace kavit
