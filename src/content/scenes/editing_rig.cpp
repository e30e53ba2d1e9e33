/*
 * Connects the context menu, the clear menu and the saving objects to a play screen that is
 * already built. The clear menu is described as a widget, built hidden under a bar, and toggled by
 * a button in that bar. The saving objects go into the current scene, and the global settings keep
 * references to the save system and its camera for other code.
 */
#include "content/scenes/editing_rig.h"

#include <memory>

#include "content/screens/context_menu_screen.h"
#include "content/screens/play_screen.h"
#include "content/screens/screen_kit.h"
#include "core/editing/clear_buttons.h"
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "saves/scene/auto_save_controller.h"
#include "saves/scene/save_system.h"
#include "ui/context_menu/menus_closer.h"

namespace kavit {
namespace {

using namespace ui;

// clang-format off
const Template kClearButton{"Clear button", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& guard = root.Add<ClearButtonFoolTest>();
  guard.idleColor = theme::kControl;
  guard.armedColor = theme::kDanger;
  // Presses go to the guard and not straight to a clearing action. The handler may keep a
  // reference to it, as both live on the same object.
  TextButton("Clear", [&guard] { guard.Press(); }).BuildOn(root);
  return root;
}};

Widget ClearMenu() {
  const Widget buttons = Column().Gap(theme::kSmallGap).With<ClearButtons>([](ClearButtons& menu) {
    menu.buttonPreset = &kClearButton;
    menu.buttons = {
        {"Clear everything", ClearButtons::ClearEverything},
        {"Clear living", ClearButtons::ClearLiving},
        {"Clear corpses", ClearButtons::ClearCorpses},
        {"Clear gibs", ClearButtons::ClearGibs},
    };
  });
  // Esc puts it away, as it does a window, before it opens the pause window. A finger on its margin does nothing.
  const auto menu = std::make_shared<Ref<Object>>();
  // The panel has no object yet when this handler is written, so both share a reference that
  // `Into` is given to fill. While it is empty, a press does nothing.
  const auto close = [menu](const PointerEvent& press) {
    if (*menu && press.pointerId == PointerEvent::kNoFinger) (*menu)->SetActive(false);
  };
  return Panel({buttons, Caption("Press twice to clear").Centered()}).Name("Clear menu").Padding(theme::kGap)
      .Gap(theme::kSmallGap).Width(320).Into(*menu).OnPress(close).Shortcut(Key::Escape)
      .Set<RectTransform>([](RectTransform& frame) {
        // Kept out of the row's layout, so that opening the menu does not push the buttons aside.
        // Its top middle hangs one gap below the bottom middle of the bar.
        frame.ignoresLayout = true;
        frame.anchorMin = frame.anchorMax = {0.5f, 0};
        frame.pivot = {0.5f, 1};
        frame.anchoredPosition = {0, -theme::kGap};
      });
}
// clang-format on

/// A button along the top, below which the menu hangs while it is open.
void AddClearMenu(Object& sceneButtons) {
  Object& bar = Build(sceneButtons, Row());
  Object& menu = Build(bar, ClearMenu().Hidden());
  // The menu's own active state is the only record of whether it is open, so the button also shows
  // the right state after Esc has closed it.
  const auto isOpen = [&menu] { return menu.ActiveSelf(); };
  Build(bar,
        BarButton("delete_sweep", "Clear", "Clear", [&menu, isOpen] { menu.SetActive(!isOpen()); }).SelectWhen(isOpen));
}

}  // namespace

void AddEditingRig(Object& canvas, const PlayScreen& screen) {
  canvas.Add<MenusCloser>().contextMenu = &kContextMenu;
  AddClearMenu(screen.sceneButtons);

  GlobalSetting& global = GlobalSetting::Instance();
  Object& saves = CurrentScene().Create("SaveSystem");
  global.saveSystem = saves.Add<SaveSystem>();
  saves.Add<AutoSaveController>();
  global.saveCamera = saves.AddChild("Save camera").Add<Camera>();
  // Switched off so that it does not draw along with the main camera.
  global.saveCamera->SetEnabled(false);
}

}  // namespace kavit
