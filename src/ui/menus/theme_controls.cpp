/*
 * Connects the theme buttons to the map loader, which changes the scenery and knows whether the
 * map allows it.
 */
#include "ui/menus/theme_controls.h"

#include "core/global_setting.h"
#include "engine/widgets/controls/control.h"
#include "saves/maps/map_loader.h"

namespace kavit {

void Theme::ChangeThemeBackground() const { GlobalSetting::Instance().mapLoader->ChangeMapBackground(themeIndex); }

void ChangeThemeUIController::SetInteractable(bool interactable) {
  // Each direct child must carry a `Button`.
  for (Object* button : Owner().Children()) button->Require<Button>().interactable = interactable;
}

void PauseMenuUIController::UpdateChangeThemeStatus() {
  const MapLoader* map = GlobalSetting::Instance().mapLoader;
  // Without a map loader the button is hidden.
  changeThemeButton->SetActive(map && map->CanThemeBeChanged());
}

}  // namespace kavit
