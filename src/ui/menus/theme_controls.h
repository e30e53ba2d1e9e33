#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// One of the current map's sceneries, on the button that puts it behind the map.
class Theme final : public Component {
 public:
  int themeIndex = 0;  ///< In the map's list of sceneries.

  void ChangeThemeBackground() const;
};

/// On the row of theme buttons: lets them all be used, or none.
class ChangeThemeUIController final : public Component {
 public:
  void ActivateButtons() { SetInteractable(true); }
  void DeactivateButtons() { SetInteractable(false); }

 private:
  void SetInteractable(bool interactable);
};

/// Offers the theme button of the pause menu only on a map that has more than one scenery.
class PauseMenuUIController final : public Component {
 public:
  Ref<Object> changeThemeButton;

  void UpdateChangeThemeStatus();
};

}  // namespace kavit
