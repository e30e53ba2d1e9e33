#pragma once

#include "ui/windows/base_window.h"

namespace kavit {

class ChangeThemeUIController;
class Theme;
class UISmoothColor;

/// Lets the player pick the scenery behind the current map.
class ChangeThemeWindow final : public BaseWindow {
 public:
  Ref<UISmoothColor> smoothColor;  ///< Dims the map.
  Ref<ChangeThemeUIController> themeList;

  void Show(WindowInfoPtr screenInfo) override;
  void Hide(std::function<void()> onComplete, bool isNeedDestroy) override;

  /// Returns to the pause window.
  void Back();
  void Choose(const Theme& theme);
};

}  // namespace kavit
