/*
 * Makes the widgets that hold others, from plain rows to scroll areas, dialogs and pages. Nothing
 * is created when these functions run: they chain steps onto a Widget, which run in that order on
 * each Object built from it. Many start from Group, whose layout settings later steps such as Gap
 * override. Steps that depend on the surroundings look at the parent when they run, by which time
 * the object has been added to it.
 */
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/ui.h"

namespace kavit::ui {
namespace {

/// Clickable without looking like a button.
struct OutsideClick final : Component, IClickListener {
  void OnClick(const PointerEvent&) override { action(); }

  Action action;
};

// Rows centre their items across the flow, while the other flows stretch them.
Widget Group(std::string name, Flow flow) {
  return Widget(std::move(name)).With<LayoutGroup>([=](LayoutGroup& group) {
    group.flow = flow;
    group.spacing = flow == Flow::Grid ? theme::kSmallGap : theme::kGap;
    group.items = flow == Flow::Row ? Align::Center : Align::Stretch;
  });
}

/// The axis along which the object's parent lines up its children.
Axis FlowAxis(const Object& object) {
  const auto* group = object.Parent() ? object.Parent()->Get<LayoutGroup>() : nullptr;
  return group && group->flow == Flow::Row ? kAxisX : kAxisY;
}

Widget Raised(const Widget& widget) {
  return widget.Background(theme::kPanel, theme::kPanelRadius).Set<Image>([](Image& face) {
    face.outlineColor = theme::kEdge;
    face.outlineWidth = theme::kHairline;
    face.shadow = theme::kPanelShadow;
  });
}

Widget Yielding(const Widget& widget) {
  return widget.Set<RectTransform>([](RectTransform& rect) { rect.sizeYields = true; });
}

}  // namespace

Widget Row(Children children) { return Group("Row", Flow::Row).Add(std::move(children)); }

Widget Column(Children children) { return Group("Column", Flow::Column).Add(std::move(children)); }

Widget Stack(Children children) { return Group("Stack", Flow::Stack).Add(std::move(children)); }

Widget Grid(Vec2 cellSize, Children children) {
  return Group("Grid", Flow::Grid)
      .Set<LayoutGroup>([=](LayoutGroup& grid) { grid.cellSize = cellSize; })
      .Add(std::move(children));
}

Widget Grid(int columns, Children children) {
  return Group("Grid", Flow::Grid)
      .Set<LayoutGroup>([=](LayoutGroup& grid) { grid.columns = columns; })
      .Add(std::move(children));
}

// The cells have the same size that TileButton fixes for itself.
Widget TileGrid(Children children) { return Grid({theme::kTileWidth, theme::kTileHeight}, std::move(children)); }

// Has no LayoutGroup, so its children are placed by their own anchors, as Fill and Dock set them.
Widget Area(Children children) { return Widget("Area").Fill().Add(std::move(children)); }

Widget Scroll(Widget content) {
  // The content is built inside this step, since the list needs the finished object: its frame to
  // scroll, and its flow to choose the axis. Content without a layout group scrolls vertically.
  return Yielding(Widget("Scroll")).With<ScrollView>([content](ScrollView& list) {
    const Object& built = Build(list.Owner(), content);
    const auto* group = built.Get<LayoutGroup>();
    list.content = built.Get<RectTransform>();
    list.axis = group && group->flow == Flow::Row ? kAxisX : kAxisY;
  });
}

// Grow looks at the parent, so this takes spare width in a row and spare height in a column.
Widget Spacer() { return Widget("Spacer").Grow(); }

Widget Space(float length) {
  // A minimum along the parent's flow only: 20 is width in a row and height in a column.
  return Widget("Space").Set<RectTransform>(
      [=](RectTransform& rect) { rect.minSize.SetAt(FlowAxis(rect.Owner()), length); });
}

Widget Divider() {
  return Swatch(theme::kEdge).DefaultName("Divider").Set<Image>([](Image& line) {
    const Axis axis = FlowAxis(line.Owner());
    line.cornerRadius = 0;
    // Replaces the larger minimum from Swatch. The line is a hairline thick both ways and grows
    // across the flow, so in a row it becomes a vertical line.
    line.Frame().minSize = Vec2(theme::kHairline);
    line.Frame().flexible.SetAt(1 - axis, 1);
  });
}

Widget Panel(Children children) {
  return Raised(Group("Panel", Flow::Column)).Padding(theme::kPanelPadding).Add(std::move(children));
}

Widget Card(Children children) {
  return Group("Card", Flow::Column).Background(theme::kCard).Padding(theme::kGap).Add(std::move(children));
}

Widget Toolbar(Children children) {
  // The narrower gap replaces the one from Group, which Panel and Card keep.
  return Raised(Group("Toolbar", Flow::Row)).Padding(theme::kSmallGap).Gap(theme::kSmallGap).Add(std::move(children));
}

Widget Dialog(std::string title, Action onClose, Children children) {
  // Without onClose this is an empty widget. Further calls such as Size leave it empty, and Add
  // skips it, so the header holds just the title.
  const Widget close = onClose ? IconButton("close", "Close", onClose).Flat().Shortcut(Key::Escape) : Widget();
  const Widget header = Row({Title(title).Grow(), close.Size(theme::kControlHeight, theme::kControlHeight)});
  return Yielding(Raised(Group(title, Flow::Column)))
      .Padding({theme::kDialogPadding, theme::kDialogPadding, theme::kPanelPadding, theme::kDialogPadding})
      .Width(theme::kDialogWidth)
      .Dock(Side::Center, theme::kLargeGap)
      .Add({header.Name("Header")})
      .Add(std::move(children));
}

Widget Page(std::string title, Action onBack, Children children) {
  const Widget back = onBack ? IconButton("arrow_back", "Back", onBack).Shortcut(Key::Escape) : Widget();
  // Cover stretches the page over its parent, where Dialog has a fixed width and docks to the
  // centre. The header goes in with an Add of its own, ahead of the children.
  return Group(title, Flow::Column)
      .Background(theme::kPanel, 0)
      .Padding(theme::kDialogPadding)
      .Gap(theme::kLargeGap)
      .Cover()
      .Add({Row({back, Title(title).Grow()}).Gap(theme::kLargeGap).Name("Header")})
      .Add(std::move(children));
}

Widget Modal(Widget content, Action onClickOutside) {
  Widget scrim = Widget("Scrim").Background(theme::kScrim, 0).Cover();
  // Each call returns a changed copy, so the result must be assigned. Without a handler the scrim
  // gets no click listener.
  if (onClickOutside) scrim = scrim.With<OutsideClick>([=](OutsideClick& click) { click.action = onClickOutside; });
  return Widget("Modal").Cover().Add({scrim, content});
}

}  // namespace kavit::ui
