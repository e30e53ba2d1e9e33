/*
 * Builds the toolbar for driving a vehicle and connects its buttons to a
 * `DriveVehicleCanvasController`, which it adds to the same overlay. Both the controller and the
 * finished toolbar are stored in the `LevelCanvasController`, through which the rest of the level
 * screen reaches them.
 */
#include "content/screens/drive_panel_screen.h"

#include "content/screens/spawn_menu_screen.h"
#include "core/level_controller.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/ui.h"
#include "machines/vehicles/drive_panel.h"

namespace kavit {
namespace {

using namespace ui;

constexpr float kAbovePalette = 136;

// Has no click action: the button and its key are meant to be held, and the `HoldableButton` is
// stored in `into` for the controller.
Widget GasButton(std::string name, std::string icon, std::string keyName, Key key, Ref<HoldableButton>& into) {
  return SquareButton(
             Row({Icon(std::move(icon), 48), Caption(std::move(keyName))}).Gap(theme::kSmallGap).Justify(Align::Center),
             std::move(name))
      .Width(140)
      .HoldShortcut(key)
      .With<HoldableButton>()
      .Into(into);
}

}  // namespace

// clang-format off
void AddDrivePanel(Object& overlay, LevelCanvasController& canvas) {
  // Added first, because the buttons below capture it and store themselves in its fields. The
  // sideways offset of half the spawn menu's reach centres the toolbar in the space that the menu
  // leaves free.
  auto& panel = overlay.Add<DriveVehicleCanvasController>();
  canvas.driveVehicleCanvasController = panel;
  canvas.drivePanel = Build(overlay, Toolbar({
      IconButton("videocam", "Find vehicle", [&panel] { panel.OnLocateButton(); }),
      GasButton("Drive left", "arrow_back", "A", Key::A, panel.leftGasButton),
      GasButton("Drive right", "arrow_forward", "D", Key::D, panel.rightGasButton),
      SquareButton(Picture().Size(44, 44).Into(panel.activatePicture), "Vehicle action", [&panel] { panel.OnActivateButton(); })
          .Shortcut(Key::E).Into(panel.activateButton),
      IconButton("close", "Stop driving", [&panel] { panel.OnCloseButton(); }),
  }).Name("Driving panel").Dock(Side::Bottom).Offset(kSpawnMenuReach / 2, kAbovePalette));
}
// clang-format on

}  // namespace kavit
