/*
 * Restyles widgets by writing colours, sizes and text settings into the graphics that exist when
 * each step runs. Steps run in the order of the calls, so a later one overrides an earlier one.
 * Parts that are switched off are included, so that they look right when they are shown later.
 */
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"

namespace kavit::ui {
namespace {

/// Runs `change` on every T on or inside the widget.
template <class T, class Change>
Widget SetAll(const Widget& widget, Change change) {
  return widget.Do([change](Object& object) { object.ForEachInChildren<T>(change, Inactive::Include); });
}

// Other graphics, such as faces, keep their colour.
void SetInk(const Object& object, Color color) {
  const auto paint = [=](Graphic& graphic) { graphic.color = color; };
  object.ForEachInChildren<Text>(paint, Inactive::Include);
  object.ForEachInChildren<IconView>(paint, Inactive::Include);
}

}  // namespace

// `Ink` follows `Tint` so that it has the last word where the first graphic found is itself a text
// or icon.
Widget Widget::Primary() const { return Tint(theme::kAccent).Ink(theme::kTextOnAccent).Bold(); }

Widget Widget::Danger() const {
  return Do([](Object& object) {
    Image* face = object.Get<Image>();
    // A fully transparent face counts as none, and the ink then carries the danger colour. A
    // button meant to be both has to call `Flat` before `Danger`.
    const bool hasFace = face && face->color->a > 0;
    if (hasFace) face->color = theme::kDanger;
    SetInk(object, hasFace ? theme::kTextOnDanger : theme::kDanger);
  });
}

Widget Widget::Flat() const {
  return Set<Image>([](Image& face) { face.color = face.outlineColor = kClear; });
}

Widget Widget::Small() const {
  const Widget smaller = Do([](Object& object) {
    auto& rect = object.Require<RectTransform>();
    // This can only lower the minimum, on each axis by itself; one that is already smaller stays.
    rect.minSize = glm::min(*rect.minSize, Vec2(theme::kSmallControl));
    // Only a square of fixed width is resized, and it stays square. Other shapes keep the size
    // they have.
    if (!rect.fitsContent->x && rect.size->x == rect.size->y) rect.size = Vec2(theme::kSmallControl);
    if (auto* group = object.Get<LayoutGroup>()) {
      group->padding = group->flow == Flow::Stack ? Insets(theme::kSmallGap) : Insets(theme::kGap, 0);
    }
  });
  return SetAll<IconView>(smaller, [](IconView& icon) { icon.Frame().SetSize(Vec2(theme::kInlineIconSize)); })
      .FontSize(theme::kCaptionSize);
}

Widget Widget::WithIcon(std::string icon) const {
  return Do([icon = std::move(icon)](Object& object) {
    const Text* label = object.GetInChildren<Text>(Inactive::Include);
    // `Build` appends the icon as the last child, so it is then moved to the front. It copies the
    // label's colour as it is now, or takes the plain text colour if there is no label.
    Build(object, Icon(icon, theme::kInlineIconSize).Tint(label ? *label->color : theme::kText)).SetSiblingIndex(0);
  });
}

Widget Widget::Tint(Color color) const {
  return Set<Graphic>([=](Graphic& graphic) { graphic.color = color; });
}

Widget Widget::Background(Color color, float radius) const {
  return Do([=](Object& object) {
    auto& face = object.GetOrAdd<Image>();
    face.color = color;
    face.cornerRadius = radius;
    // The image may be one that `CatchPointer` added to be blank, so both flags are set outright.
    face.catchesPointer = true;
    face.blankWithoutSprite = false;
  });
}

Widget Widget::Ink(Color color) const {
  return Do([=](Object& object) { SetInk(object, color); });
}

Widget Widget::FontSize(float size) const {
  return SetAll<Text>(*this, [=](Text& text) { text.fontSize = size; });
}

Widget Widget::Bold() const {
  return SetAll<Text>(*this, [](Text& text) { text.weight = FontWeight::Bold; });
}

Widget Widget::TextAlign(Align align) const {
  return SetAll<Text>(*this, [=](Text& text) { text.align = align; });
}

}  // namespace kavit::ui
