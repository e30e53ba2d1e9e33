/*
 * Describes the context menu: a panel with a title, a close button and a scrolling grid, and the
 * table of actions that it can offer. The recipe hands `ContextMenu` the whole table and a
 * function that turns one entry into a button, so the component works with entries while their
 * look is settled here. An entry joins a label and an action with optional tests of the target and
 * of its state, and small wrappers change the flags in which it differs from the rest.
 */
#include "content/screens/context_menu_screen.h"

#include "content/effects/puffs.h"
#include "content/screens/editing_panels.h"
#include "content/screens/machine_dialogs.h"
#include "content/screens/play_screen.h"
#include "core/interfaces.h"
#include "core/tags.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/weapons/triggered_weapon.h"
#include "machines/wiring/vp_chip.h"
#include "props/breakable/breakable_base.h"
#include "ui/context_menu/context_menu.h"
#include "ui/context_menu/machine_actions.h"
#include "ui/context_menu/object_actions.h"
#include "ui/context_menu/person_actions.h"
#include "ui/context_menu/toggle_text.h"

namespace kavit {
namespace {

using namespace ui;
using namespace menu_action;

// A row is at least 56 high with gaps of 4 between rows, so ten rows need 10 * 56 + 9 * 4 = 596
// and just fit in 600. In two columns that makes twenty buttons; beyond that the list scrolls.
constexpr float kWidth = 568, kTallestList = 600, kRowHeight = 56;

/// An action with the effects or the panel that it shows.
template <class Function, class... Templates>
auto With(Function action, const Templates&... templates) {
  // The action is copied but the templates are captured by reference, so pass only objects that
  // outlive the menu, such as the global templates. `With(Freeze, kFreezeEffect, kUnfreezeEffect)`
  // gives a function that calls `Freeze(menu, kFreezeEffect, kUnfreezeEffect)`.
  return [action, &templates...](ContextMenu& menu) { action(menu, templates...); };
}

/// It already works while the menu is still growing.
MenuButton AtOnce(MenuButton entry) {
  entry.waitsForOpening = false;
  return entry;
}

// Like its neighbours it takes a copy, changes one flag and returns it, so the wrappers can be
// nested in any order: `Unreported(AtOnce({...}))` clears both `isReported` and `waitsForOpening`.
MenuButton Unreported(MenuButton entry) {
  entry.isReported = false;
  return entry;
}

MenuButton OnWhole(MenuButton entry) {
  entry.actsOnWhole = true;
  return entry;
}

MenuButton StaysOpen(MenuButton entry) {
  entry.closesMenu = false;
  return entry;
}

// clang-format off
/// Every action, in the order shown. Each row gives its name, icon, label and action; then, where needed, which targets
/// have it, and the state in which it shows its second label.
std::vector<MenuButton> Entries() {
  // An empty `{}` in the place of the target test means that there is none, and it is needed where
  // a state test follows. Freeze, for example, has no target test; it reads "Freeze" until
  // `FreezeCheck` holds and "Unfreeze" from then on. Copy needs neither test and ends after its
  // action.
  return {
      Unreported(AtOnce({"ChangeColor", "palette", "Colour", ChangeColor, TargetHas<IColorChangeable>})),

      {"VPEditor", "memory", "Edit chip", OpenVPEditor, TargetHas<VPChip>},
      AtOnce({"MechanicEditor", "tune", "Parameters", With(OpenMechanicDataEditor, kMachineParameters), HasParameters}),

      Unreported(AtOnce({"Drive", "drive_eta", "Drive", Drive, TargetHas<BaseVehicleController>})),
      Unreported(AtOnce({"ReleasePassengers", "logout", "Let people out", ReleasePassengers, TargetHas<BaseVehicleController>})),

      OnWhole({"Delete", "delete", "Delete", With(Remove, kDeleteEffect)}),
      OnWhole({"Activate", "power_settings_new", "Activate", Active, CanBeActivated}),
      {"ActivationToggle", "all_inclusive", "Keep firing", ActivationToggle, TargetHas<TriggeredWeapon>, ActivationToggleCheck, "Stop firing"},
      {"Freeze", "ac_unit", "Freeze", With(Freeze, kFreezeEffect, kUnfreezeEffect), {}, FreezeCheck, "Unfreeze"},
      {"Gravity", "cloud_queue", "Gravity on", With(Gravity, kGravityOn, kGravityOff), {}, GravityCheck, "Gravity off"},
      {"Copy", "content_copy", "Copy", Copy},
      StaysOpen(AtOnce({"Save", "save", "Save", With(SaveContext, kSaveDialog)})),
      {"NoCollide", "blur_on", "Collision off", NoCollide, {}, NoCollideCheck, "Collision on"},
      {"Parent", "attach_file", "Attach", Parent, {}, ParentCheck, "Detach"},
      {"Follow", "videocam", "Follow", Follow, {}, FollowCheck, "Unfollow"},
      AtOnce({"SetLayer", "layers", "Layer", With(OpenLayerEditor, kLayersEditor)}),
      AtOnce({"SetTransform", "open_with", "Transform", With(SetTransform, kTransformEditor)}),
      {"Resize", "photo_size_select_small", "Resize", With(Resize, kResizeCross), IsUnseated, ResizeCheck, "Stop resizing"},
      {"Flip", "flip", "Flip", Mirror, IsUnseated},
      {"Ignite", "whatshot", "Ignite", Ignite, CanBurn, IgniteCheck, "Extinguish"},

      AtOnce({"Kill", "heart_broken", "Kill", Kill, IsFreePerson}),
      {"Sit", "event_seat", "Sit", Sit, IsFreePerson},
      {"Walk", "directions_walk", "Walk", Walk, IsFreePerson},
      Unreported({"StopAnimations", "accessibility", "Stand", StopAnimations, IsFreePerson}),
      {"TakeOff", "checkroom", "Take off", TakeOff, WearsOrIsWorn},

      {"EngageBreaks", "do_not_disturb_on", "Brake", EngageBreaks, HasMotorWheel, EngageBreaksCheck, "Release brake"},
      {"ReverseEngine", "swap_horiz", "Reverse", ReverseEngine, HasMotorWheel},

      {"Breakable", "broken_image", "Breakable", menu_action::Breakable, TargetHas<BreakableBase>, BreakableCheck, "Unbreakable"},
  };
}

Widget EntryButton(const MenuButton& entry, Action onClick) {
  // Copies both labels, because the function is handed to the widget and must not depend on
  // `entry` still being there when it runs. It puts a `ToggleText` on the label's own object and
  // links it to that label.
  const auto labels = [textOn = entry.textOn, textOff = entry.textOff](Text& label) {
    auto& toggleText = label.Owner().Add<ToggleText>();
    toggleText.textOn = textOn;
    toggleText.textOff = textOff;
    toggleText.tex = label;
  };
  // The button starts with `textOff`, the first label of its row in the table.
  const Widget button = ListButton(entry.textOff, std::move(onClick)).Name(entry.name).FontSize(24).MinHeight(kRowHeight)
      .Gap(12).Set<Text>(labels).WithIcon(entry.icon).Tint(theme::kCard);
  // The entry is recognised by its name, so renaming "Delete" in the table would lose the warning
  // colour here.
  return entry.name == "Delete" ? button.Ink(theme::kDanger) : button;
}

}  // namespace

const Template kContextMenu{"Context menu", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& menu = root.Add<ContextMenu>();
  menu.clearOnRight = kRightColumnRoom;
  // Filled by `Into` when the panel is built, so it is of use only after `BuildOn`.
  Ref<Object> list;
  Panel({
      Row({
          Label().Bold().Grow().Into(menu.title),
          IconButton("close", "Close", [&menu] { menu.Close(); }).Flat().Size(kRowHeight, kRowHeight).Shortcut(Key::Escape),
      }).Padding({theme::kGap, 0, 0, 0}),
      Scroll(Grid(2).Gap(4).Into(list)).MaxHeight(kTallestList),
  }).Padding(12).Gap(4).Width(kWidth).Dock(Side::Center).Tag(std::string(tag::kContextMenu)).BuildOn(root);

  menu.buttons = Entries();
  // Takes a copy of `list`, as the local one ends with the recipe. This has to come after the
  // panel is built: a copy made earlier would still be empty. Each call adds one button to the
  // grid and returns its object to the menu.
  menu.addButton = [list](const MenuButton& entry, Action onClick) -> Object& {
    return Build(*list, EntryButton(entry, std::move(onClick)));
  };
  return root;
}};
// clang-format on

}  // namespace kavit
