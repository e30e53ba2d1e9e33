/*
 * Builds the spawn menu: a panel that slides in from the left edge, the button that moves it, and
 * the menu button in the other corner. The window's root holds the components that keep the state,
 * and the widgets either call them or ask them for their current state. Tabs, headlines, grids and
 * tiles are not built with the panel; their templates are handed to the tab strip and the category
 * view, which hold them as prefabs.
 */
#include "content/screens/spawn_menu_screen.h"

#include "content/screens/confirmation.h"
#include "content/screens/screen_kit.h"
#include "core/spawn/spawner.h"
#include "engine/scene/scene.h"
#include "engine/strings.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/pointer/key_shortcut.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/spawn/ghost.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_button.h"
#include "ui/spawn/spawn_menu_category.h"
#include "ui/spawn/spawn_menu_elements_controller.h"
#include "ui/spawn/spawn_menu_window.h"
#include "ui/spawn/typed_buttons_controller.h"
#include "ui/windows/open_confirmation.h"

namespace kavit {

namespace {

using namespace ui;

// The panel is docked one margin in from the left, so with this width its right edge lies exactly
// at kSpawnMenuReach.
constexpr float kPanelWidth = kSpawnMenuReach - theme::kMargin;
// The shadow is added to the way out, since otherwise a strip of it would still show at the
// screen's edge when the menu is closed.
constexpr float kTravel = kSpawnMenuReach + theme::kPanelShadow;
constexpr float kTabWidth = 104, kTabHeight = 84;
constexpr Vec2 kTileSize{120, 152};

// clang-format off
Widget Tile(const Widget& picture, const Widget& caption) {
  // The empty action at the end still makes the tile a button. kItemButton subscribes to that
  // button later, and kUnlockButton gives it an action of its own.
  return Column({
      Stack({picture}).Background(kShelf, theme::kSmallGap).Padding(theme::kSmallGap).Grow(),
      caption.FontSize(19).Centered().Height(46).Set<Text>([](Text& text) { text.minFontSize = 15; }),
  }).Background(theme::kControl).Padding({4, 4, 4, 0}).Gap(0).Size(kTileSize.x, kTileSize.y).OnClick({});
}

const Template kItemButton{"Item", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& item = root.Add<SpawnMenuButton>();
  // Building the tile sets item.image and item.text. It has to come before the next step, which
  // hangs the spawner below the picture.
  Tile(Picture().Fill().Into(item.image), Paragraph().Into(item.text)).BuildOn(root);

  Object& hand = item.image->Owner().AddChild("Spawner");
  item.ghostRenderer = hand.Add<GhostRenderer>();
  auto& spawner = hand.Add<Spawner>();
  item.spawner = spawner;
  auto& question = hand.Add<OpenConfirmation>();
  question.confirmationObject = &kDeleteConfirmation;
  // This runs only by way of the confirmation. A click on the tile asks first, through
  // DeleteSaveConfirmation.
  question.confirmEvent = [&spawner] { spawner.DeleteSave(); };
  spawner.openConfirmation = question;
  // Capturing by reference works beyond this function because item, question and spawner are
  // themselves references to components. A plain local variable captured here would be gone by the
  // time of the click. The question is put together on each click, so it names the text that the
  // tile shows then.
  root.Require<Button>().onClick.Subscribe(item, [&] {
    question.confirmationText = "The save \"" + *item.text->text + "\" will be deleted for good.";
    spawner.DeleteSaveConfirmation();
  });
  return root;
}};

const Template kUnlockButton{"Unlock", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& unlock = root.Add<SpawnButtonKavitUnlockController>();
  // The component is added before the tile because the click action refers to it.
  Tile(Icon("lock_open", 56).Ink(theme::kAccent), Paragraph("Unlock")).OnClick([&unlock] { unlock.OnClick(); }).BuildOn(root);
  return root;
}};

const Template kHeadline{"Headline", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  SectionHeading().Into(root.Add<SpawnMenuHeadline>().textField).BuildOn(root);
  return root;
}};

const Template kItemGrid{"Items", [](Scene& scene) -> Object& { return Build(scene, Grid(kTileSize)); }};

const Template kTabButton{"Tab", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& tab = root.Add<SpawnTypeButton>();
  SquareButton(Column({
      Picture().Size(44, 44).Tint(theme::kText).Into(tab.image),
      Label().FontSize(18).Centered().Into(tab.text),
  }).Gap(2).Justify(Align::Center), "Tab").Padding(0).Size(kTabWidth, kTabHeight).Flat().Into(tab.button).BuildOn(root);
  return root;
}};

/// A tab's icon is `assets/sprites/tabs/<its name in lower case>`.
Widget TabStrip() {
  return Column().Name("Tabs").Gap(4).Width(kTabWidth).With<TypedButtonsController>([](TypedButtonsController& strip) {
    strip.buttonPrefab = &kTabButton;
    // The tabs are read once, when the strip is built. The name picks the icon too, so a tab
    // called "Saves" needs a sprite at "tabs/saves", and renaming a tab means renaming its sprite.
    for (const SpawnButtonList& tab : SpawnButtonsList::Instance().BuiltIn()) {
      strip.buttonsInfo.push_back({tab.name, LoadSmoothSprite("tabs/" + LowerCase(tab.name))});
    }
  });
}

Widget TabView(SpawnMenuWindow& window, SpawnMenuCategory& view) {
  view.headlinePrefab = &kHeadline;
  view.gridLayoutPrefab = &kItemGrid;
  view.spawnMenuButtonPrefab = &kItemButton;
  view.spawnKavitButtonPrefab = &kUnlockButton;
  // The tab is recognised by its name, so this text has to change together with the tab's. On
  // other tabs the first test fails and the saves are not looked at.
  const auto lacksSaves = [&view] {
    return view.TabName() == "Saves" && SpawnButtonsList::Instance().SavesCategory()->buttons.empty();
  };
  // The view's list and scroll area are filled in from here. The two notes cover the column
  // instead of taking a row in it, and their conditions are asked again as the state changes, so
  // nothing has to switch them on or off.
  return Column({
      Row({
          LiveLabel([&view] { return view.TabName(); }).FontSize(theme::kHeadingSize).Bold().Grow(),
          BarButton("public", "Community", "Community", [&window] { window.OpenWorkshop(); }).Size(96, 64).Into(window.workshopImage),
          BarButton("flip", "Mirror", "Mirror", [&window] { window.Flip(); }).Size(64, 64)
              .SelectWhen([&window] { return window.ComponentTargetScale() < 0; }),
      }).Gap(theme::kSmallGap),
      Scroll(Column().Gap(theme::kSmallGap).Into(view.containerRoot)).Grow().Into(view.scrollRect),
      Row({Icon("touch_app", 28), Label("Drag a thing into the scene").FontSize(20)}).Gap(theme::kSmallGap)
          .Justify(Align::Center).Muted().MinHeight(36).ShowWhen([&view] { return !view.IsEmpty(); }),
      EmptyNote("save", Label("No saves yet. Open a thing's menu and choose Save to keep it here.")).Cover().ShowWhen(lacksSaves),
      EmptyNote("inbox", Label("There is nothing of this kind yet.")).Cover().ShowWhen([&view] { return view.IsEmpty(); }),
  }).Gap(theme::kSmallGap).Grow();
}

// The distance counts from where the widget was laid out. The panel starts at -kTravel and slides
// by kTravel, which brings it to 0, its docked place.
Widget SlidesBy(const Widget& widget, float x) {
  return widget.With<UISmoothSlide>([x](UISmoothSlide& slide) { slide.targetPos = {x, 0}; });
}

Widget MenuButton(SpawnMenuWindow& window) {
  // The icon is taken from the window's state on every frame, so it is right whichever way the
  // menu was opened or closed.
  const Widget icon = Icon("add", theme::kInlineIconSize).EveryFrame([&window](Object& object) {
    object.Require<IconView>().icon = window.IsWindowShown() ? "chevron_left" : "add";
  });
  return CaptionedButton(icon, "Things", "Spawn menu", [&window] { window.SwitchWindowState(); }).Primary().Shortcut(Key::Tab);
}

/// Esc works it once there is nothing left to close.
Widget PauseWindowButton(SpawnMenuWindow& window) {
  return BarButton("menu", "Menu", "Menu", [&window] { window.OpenPauseWindow(); }).Shortcut(Key::Escape)
      .Set<KeyShortcut>([](KeyShortcut& escape) { escape.isLastResort = true; });
}

}  // namespace

const Template kSpawnMenuWindow{"Spawn menu window", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& window = root.Add<SpawnMenuWindow>();
  window.workshopSprite = "public";
  window.expiredWorkshopSprite = "new_releases";
  // Both components must exist before the panel is described below, because TabView takes a
  // reference to the category at once.
  window.elementsController = root.Add<SpawnMenuElementsController>();
  window.spawnMenuCategory = root.Add<SpawnMenuCategory>();

  const Widget panel = Panel({
      Row({TabStrip().Into(window.typedButtonsController), Divider(), TabView(window, *window.spawnMenuCategory)})
          .Items(Align::Stretch).Gap(10).Grow(),
  }).Name("Spawn panel").Padding(12).Width(kPanelWidth).Dock(Side::Left).FillHeight(theme::kMargin).Offset(-kTravel, 0);

  // The menu button slides by the reach without the shadow, 568, so that it keeps beside the
  // panel's right edge. The pause button in the other corner stays where it is.
  Area({
      SlidesBy(panel, kTravel).Into(window.mainSmoothSlide),
      SlidesBy(Toolbar({MenuButton(window)}).Dock(Side::TopLeft), kSpawnMenuReach).Into(window.menuButtonSmoothSlide),
      Toolbar({PauseWindowButton(window)}).Dock(Side::TopRight),
  }).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
