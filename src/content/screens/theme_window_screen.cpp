/*
 * Builds the window for choosing the background of the current map: a shade, a dialog that pops
 * in, one tile for each available background and a way back. The tiles are made once, from the
 * level that is loaded when the window is created, so a level must be loaded by then. A click
 * hands the tile's Theme to the window.
 */
#include "content/screens/theme_window_screen.h"

#include "content/screens/screen_kit.h"
#include "core/global_setting.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/ui.h"
#include "saves/maps/map_loader.h"
#include "ui/menus/theme_controls.h"
#include "ui/motion/open_tweens.h"
#include "ui/windows/change_theme_window.h"

namespace kavit {
namespace {

using namespace ui;

/// Its lower part is left out, which in a map's preview lies behind the ground.
Widget ThemePicture(const LevelBackgroundSO& look) {
  constexpr int kHidden = 40;
  const Sprite sky = LoadSprite(look.levelPreviewBackground);
  // The part starts 40 up from the bottom and is 40 shorter: a sprite 300 high gives a picture of
  // 260.
  return Picture(sky.Part({0, kHidden, sky.rect.width, sky.rect.height - kHidden}));
}

Children ThemeTiles(ChangeThemeWindow& window) {
  const LevelSO& level = *GlobalSetting::Instance().mapLoader->currentLevelSO;
  Children tiles;
  for (const LevelBackgroundSO* look : level.availableBackgrounds) {
    // The index is the number of tiles made so far, 0 for the first, and is copied at once. It
    // equals the place in availableBackgrounds only while every background gets a tile, so
    // skipping one would shift those after it.
    const auto choose = [&window, index = int(tiles.size())](Object& button) {
      auto& theme = button.Add<Theme>();
      theme.themeIndex = index;
      button.Require<Button>().onClick.Subscribe(theme, [&window, &theme] { window.Choose(theme); });
    };
    const Widget tile = TileButton(ThemePicture(*look), look->backgroundName).Do(choose);
    // The chosen theme is found by address, not by name, so two backgrounds with the same name are
    // still told apart.
    tiles.push_back(tile.Size(400, 320).FontSize(theme::kBodySize).Selected(look == &level.ChosenTheme()));
  }
  return tiles;
}

}  // namespace

// clang-format off
const Template kChangeThemeWindow{"Theme window", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& window = root.Add<ChangeThemeWindow>();
  Area({
      Widget("Shade").Background(theme::kScrim.WithAlpha(0), 0).Cover()
          .With<UISmoothColor>([](UISmoothColor& shade) { shade.targetColor = theme::kScrim; }).Into(window.smoothColor),
      PopsIn(Dialog("Theme", {}, {
          Row(ThemeTiles(window)).Justify(Align::Center).With<ChangeThemeUIController>().Into(window.themeList),
          TextButton("Back", [&window] { window.Back(); }).WithIcon("arrow_back").Shortcut(Key::Escape),
      }).Width(880)),
  }).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
