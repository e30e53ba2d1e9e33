#include "content/scenes/main_menu_scene.h"

#include "content/scenes/scene_kit.h"
#include "content/screens/interface.h"
#include "content/screens/settings_panel.h"
#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/menus/change_scene.h"

namespace kavit {

// clang-format off
void BuildMainMenuScene(Scene& scene) {
  using namespace ui;
  GlobalSetting& global = AddSceneBasics(scene, SceneType::MainMenu);
  Object& canvas = AddInterface(global.mainCamera->Owner(), global);
  auto& play = canvas.Add<ChangeScene>();
  play.sceneName = "Game";  // TODO(maps): lead to the choice of map.
  auto& exit = canvas.Add<Exit>();

  const auto openSettings = [&canvas] {
    Object& modal = canvas.AddChild("Settings");
    Modal(SettingsPanel([&modal] { modal.Destroy(); })).BuildOn(modal);
  };
  Build(canvas, Area({
      Picture(LoadSprite("menu/backdrop")).With<BackGroundImageScaler>(),
      Column({
          Picture(LoadSprite("menu/logo")).Size(780, 228),
          Label("Build it. Break it. See what happens.").FontSize(theme::kHeadingSize),
          Space(theme::kLargeGap),
          Column({
              TextButton("Play", [&play] { play.Change(); }).WithIcon("play_arrow").Primary().FontSize(36).Bold().MinHeight(96),
              TextButton("Settings", openSettings).WithIcon("settings"),
              TextButton("Exit", [&exit] { exit.GameExit(); }).WithIcon("power_settings_new"),
          }).Width(440),
      }).Items(Align::Center).Offset(0, 80),
  }));
}
// clang-format on

}  // namespace kavit
