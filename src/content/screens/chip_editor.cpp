/*
 * Builds the window in which gates are dragged from a list onto a diagram and wired together.
 * AddChipEditor makes a canvas of its own, fills GlobalVSEditor with the gates, the wire template
 * and the looks of the types, then lets BuildEditor make the page. The widgets store themselves in
 * the fields of the editor and of GateMenu, through which those components reach them. The page
 * has two halves: the searchable list, and a large sheet behind a clipped frame.
 */
#include "content/screens/chip_editor.h"

#include <algorithm>

#include "content/screens/chip_gates.h"
#include "core/slow_motion.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "machines/chip/connectors.h"
#include "machines/chip/gate_editing.h"
#include "machines/chip/global_vs_editor.h"
#include "ui/layout/canvas_helpers.h"

namespace kavit {
namespace {

using namespace ui;

constexpr int kInFrontOfWindows = 150;
constexpr float kWireThickness = 6;

// clang-format off
const Template kGateWire{"Gate wire", [](Scene& scene) -> Object& {
  // The pivot is in the middle of the left end, so a wire grows from its start and turns about it.
  // The zero minimums let its length go down to 0.
  return Build(scene, Swatch(kWhite).Size(0, kWireThickness).MinWidth(0).MinHeight(0).IgnorePointer().With<GateLine>()
      .Set<RectTransform>([](RectTransform& rect) { rect.pivot = {0, 0.5f}; }));
}};

const Template kGateButton{"Gate button", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& spawner = root.Add<GateSpawner>();
  ListButton("Gate", [&spawner] { spawner.SpawnInView(); }).WithIcon("drag_indicator").BuildOn(root);
  return root;
}};

// The header's click calls Change. The rows have a column of their own, apart from the header, so
// that they can be hidden while the header stays.
const Template kGateCategory{"Gate category", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& category = root.Add<GateMenuType>();
  Column({
      ListButton("Category", [&category] { category.Change(); }).Bold().Tint(theme::kControl)
          .Add({Icon("expand_more", theme::kInlineIconSize).Into(category.dropImage)}),
      Column().Gap(0).Into(category.container),
  }).Gap(0).BuildOn(root);
  return root;
}};

Widget GateList(GateMenu& menu) {
  menu.gatesList = GateCategories();
  menu.categoryHeader = &kGateCategory;
  menu.spawnButton = &kGateButton;
  // A hidden container means that a search is on. Rows of results that are switched off do not
  // count as finds, so the caption shows when every row is off or there are none.
  const auto foundNothing = [&menu] {
    return !menu.container->ActiveSelf() && std::ranges::none_of(menu.results->Children(), &Object::ActiveSelf);
  };
  return Column({
      SearchField("Search gates", [&menu](const std::string& text) { menu.Search(text); }),
      Scroll(Column({
          Column().Gap(theme::kSmallGap).Into(menu.container),
          Column().Gap(0).Into(menu.results),
          Caption("No gate has that name").Centered().ShowWhen(foundNothing),
      }).Gap(0)).Grow(),
  }).Width(360);
}

Widget Sheet(GlobalVSEditor& editor) {
  constexpr float kSquare = 5 * kGateGrid;  // One square of the picture.
  // The tiling is the inverse of the square's size, so one copy of the picture covers five grid
  // steps whatever the size of the sheet.
  const Widget paper = Widget("Paper").Cover()
      .With<Image>([](Image& grid) { grid.sprite = LoadSmoothSprite("machines/chip_grid"); })
      .With<BackGroundScaler>([](BackGroundScaler& grid) { grid.backGroundTiling = 1 / kSquare; });
  // Wires run from the middle of one port to the middle of another, so they are drawn over the gates, or a wire
  // would vanish under the boxes and leave no sign of the port that it joins.
  return Widget("Sheet").Size(2 * kSheetReach, 2 * kSheetReach)
      .Add({paper, Area().Name("Gates").Into(editor.chipContainer), Area().Name("Wires").Into(editor.lineContainer)});
}

Widget Diagram(GlobalVSEditor& editor) {
  const Widget bin = Stack({Icon("delete", 56).Ink(theme::kTextOnDanger)}).Name("Bin").Size(120, 120).Padding({32, 32})
      .Background(theme::kDanger).Dock(Side::BottomRight).With<GateDelete>().Into(editor.gateDelete);
  // The invitation stays until chipContainer has a child, and returns when the last gate is gone.
  const Widget invitation = Caption("Drag a gate here from the list").IgnorePointer()
      .ShowWhen([&editor] { return editor.chipContainer->ChildCount() == 0; });
  // Child 0 is the sheet only while Sheet stays first in this list. The clip hides what reaches
  // past the frame.
  return Area({Sheet(editor), invitation, bin}).Name("Diagram").Background(theme::kWell, 0).Clip().Grow()
      .With<GateContainerMove>([](GateContainerMove& view) { view.sheet = view.Owner().Child(0)->Get<RectTransform>(); });
}

void BuildEditor(Object& root, GlobalVSEditor& editor) {
  Build(root, Page("Logic chip", [&editor] { editor.Close(); }, {
      Row({GateList(root.Add<GateMenu>()), Diagram(editor)}).Items(Align::Stretch).Gap(theme::kLargeGap).Grow(),
      Paragraph("Drag from an output to an input to wire them, and tap an input to free it. "
                "The diagram is a sketch: it is not run, and saves do not keep it.").FontSize(theme::kCaptionSize).Muted(),
  }).Into(editor.panel));
}
// clang-format on

}  // namespace

void AddChipEditor(SlowMotion& time) {
  Object& root = CurrentScene().Create("Chip editor");
  root.Add<Canvas>().sortingOrder = kInFrontOfWindows;
  root.Add<UIScaler>();

  auto& editor = root.Add<GlobalVSEditor>();
  editor.slowMotion = time;
  editor.gateIDs = AllGates();
  editor.linePrefab = &kGateWire;
  // The entries carry no key, so their position alone tells which type each belongs to.
  editor.typeLooks = {{{"tag", Color::Hex(0xa9d86a)},
                       {"text_fields", Color::Hex(0xffc845)},
                       {"category", Color::Hex(0xb884d8)},
                       {"north_east", Color::Hex(0x49a0e0)},
                       {"all_inclusive", theme::kText}}};
  BuildEditor(root, editor);
}

}  // namespace kavit
