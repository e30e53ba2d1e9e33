/*
 * Lays out the logo, the menu buttons and a small cinema over a backdrop, all on one canvas.
 * BuildMainMenuScene gets its settings and camera from AddSceneBasics, then builds one widget tree
 * whose Into calls fill the references that the code after Build reads. The settings dialog and
 * the mod list are opened later, on the same canvas, by callbacks of the menu buttons. The
 * idleness tracker comes last because it takes the buttons as they are at that moment.
 */
#include "content/scenes/main_menu_scene.h"

#include "content/scenes/menu_projector.h"
#include "content/scenes/scene_kit.h"
#include "content/screens/interface.h"
#include "content/screens/link_screens.h"
#include "content/screens/mod_screens.h"
#include "content/screens/screen_kit.h"
#include "content/screens/settings_panel.h"
#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "online/achievements/achievement_trackers.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/menus/change_scene.h"

namespace kavit {
namespace {

using namespace ui;

/// Of the backdrop's height, where the projector's screen stands.
constexpr float kGroundShare = 144.0f / 1080;

// The modal is made anew at each press and destroyed by the panel's close callback, so none of its
// objects stay between two openings.
void OpenSettings(Object& canvas) {
  Object& modal = canvas.AddChild("Settings");
  Modal(SettingsPanel([&modal] { modal.Destroy(); })).BuildOn(modal);
}

// clang-format off
Widget MenuButtons(Object& canvas) {
  auto& exit = canvas.Add<Exit>();
  return Column({
      SceneButton("Play", "MapSelect").WithIcon("play_arrow").Primary().FontSize(36).Bold().MinHeight(96),

      SceneButton("Mod editor", "ModEditor").WithIcon("build"),

      TextButton("Mods", [&canvas] { OpenModList(canvas); }).WithIcon("extension"),

      SceneButton("Files", "FileManager").WithIcon("folder"),

      TextButton("Settings", [&canvas] { OpenSettings(canvas); }).WithIcon("settings"),
      TextButton("Exit", [&exit] { exit.GameExit(); }).WithIcon("power_settings_new"),
  });
}

// Hidden buttons are gathered too. A button made after this call, such as those of the settings
// dialog, is not in the list.
void WatchForIdleness(Object& canvas) {
  auto& tracker = canvas.Add<MainMenuWaitAchievementTracker>();
  for (Button* button : canvas.GetAllInChildren<Button>(Inactive::Include)) tracker.buttons.emplace_back(button);
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
  GlobalSetting& global = AddSceneBasics(scene, SceneType::MainMenu);
  Object& canvas = AddInterface(global.mainCamera->Owner(), global);

  // With no layer in its mask the main camera draws none of the world, so the studio of
  // MenuProjector, which shares this scene, shows on the cinema screen alone.
  global.mainCamera->cullingMask = 0;
  Ref<RectTransform> backdrop, menu;
  Ref<LayoutGroup> projector;
  Build(canvas, Area({
      Picture(LoadSprite("menu/backdrop")).With<BackGroundImageScaler>().Into(backdrop),
      Row({
          Column({
              Picture(LoadSprite("menu/logo")).Size(520, 152),
              Label("Build it. Break it. See what happens.").Centered(),
              Space(theme::kSmallGap),
              MenuButtons(canvas),
          }).Width(520).Into(menu),
          Column({MenuProjector().FillWidth()}).Justify(Align::End).Grow().MaxWidth(1088).FillHeight().Into(projector),
      }).Gap(80).Padding({80, 0}).Justify(Align::Center).Cover(),
      LinkButtons().Dock(Side::TopRight),
  }));
  auto& stand = projector->Owner().Add<StandOnBackdropGround>();
  stand.backdrop = backdrop;
  stand.groundShare = kGroundShare;
  stand.centred = menu;
  AddModLoader(canvas);
  AddPrivacyWindow(canvas);
  WatchForIdleness(canvas);
}
// clang-format on

}  // namespace kavit
