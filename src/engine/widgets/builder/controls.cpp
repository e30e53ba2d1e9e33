/*
 * Puts together buttons, toggles, sliders, dropdowns and text fields from labels, icons and
 * containers. The functions return a Widget whose steps later add the control, set its starting
 * value and subscribe the caller's handler. Those steps capture by value, because a widget may be
 * built after the call has returned, and more than once. WithFace, ButtonLabel and ToggleWith hold
 * what several controls share.
 */
#include "engine/widgets/controls/dropdown.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"

namespace kavit::ui {
namespace {

constexpr float kSquareButtonPadding = 12;
constexpr float kSmallestText = 17;

// Steps run in order, so a Background or Set that a caller chains afterwards overrides this face.
Widget WithFace(const Widget& widget, Color color = theme::kControl) {
  return widget.Background(color).Set<Image>([](Image& face) {
    face.outlineColor = theme::kEdge;
    face.outlineWidth = theme::kHairline;
  });
}

Widget ButtonLabel(std::string text) {
  return Label(std::move(text)).Set<Text>([](Text& label) {
    label.weight = FontWeight::Medium;
    label.minFontSize = kSmallestText;
  });
}

// An empty handler is not subscribed, as calling an empty std::function throws. Callers connect
// after setting the starting value, so that assignment finds no subscriber.
template <class... Args, class Handler>
void Connect(const Control& control, Event<Args...>& event, const Handler& handler) {
  if (handler) event.Subscribe(control, handler);
}

// Shared by the switch, check box and radio button. The row holds only the label; its padding
// keeps the space in which the toggle's own mark goes.
Widget ToggleWith(Toggle::Look look, std::string text, bool isOn, std::function<void(bool)> onChange) {
  const Widget label = Label(text).Grow().Hidden(text.empty());
  // Without text the label is hidden and the gap drops to 0, which leaves room for the mark alone.
  const float gap = text.empty() ? 0 : theme::kGap;
  // A switch takes its room from the second inset, a box or radio mark from the first.
  const Insets padding = look == Toggle::Look::Switch ? Insets(0, Toggle::kSwitchSize.x + gap, 0, 0)
                                                      : Insets(Toggle::kBoxSize + gap, gap, 0, 0);
  const Widget toggle = Row({label}).Padding(padding).MinHeight(theme::kControlHeight).With<Toggle>([=](Toggle& made) {
    made.look = look;
    made.isOn = isOn;
    Connect(made, made.onValueChanged, onChange);
  });
  // Name also marks a widget as named, so a toggle without text skips it and leaves the name to a
  // DefaultName such as the one in Setting.
  return text.empty() ? toggle : toggle.Name(text);
}

}  // namespace

// The label is the only child here, so the gap matters once a caller adds another, such as an
// icon.
Widget TextButton(std::string text, Action onClick) {
  return WithFace(Row({ButtonLabel(text).Centered()}))
      .Name(text)
      .Justify(Align::Center)
      .Padding({theme::kLargeGap, 0})
      .Gap(theme::kSmallGap + theme::kSmallGap / 2)
      .MinHeight(theme::kControlHeight)
      .OnClick(std::move(onClick));
}

Widget IconButton(std::string icon, std::string name, Action onClick) {
  return SquareButton(Icon(std::move(icon)), std::move(name), std::move(onClick));
}

// The size is fixed whatever the content, which gets the button's side less the padding of 12 at
// either edge, 24 in all.
Widget SquareButton(Widget content, std::string name, Action onClick) {
  return WithFace(Stack({content}))
      .Name(std::move(name))
      .Padding(kSquareButtonPadding)
      .Size(theme::kIconButtonSize, theme::kIconButtonSize)
      .OnClick(std::move(onClick));
}

Widget TileButton(Widget picture, std::string text, Action onClick) {
  const Widget caption =
      ButtonLabel(text).FontSize(theme::kCaptionSize).Centered().Set<Text>([](Text& label) { label.wrap = true; });
  // Two lines at the smallest size a button label may take: 34 times the line height. The fixed
  // caption height keeps pictures level across tiles, as they grow into the rest.
  constexpr float kTwoSmallLines = 2 * kSmallestText * theme::kLineHeight;
  return WithFace(Column({Stack({picture}).Padding({theme::kSmallGap, 0}).Grow(), caption.Height(kTwoSmallLines)}))
      .Name(text)
      .Padding({theme::kSmallGap, theme::kSmallGap, kSquareButtonPadding, theme::kSmallGap})
      .Gap(theme::kSmallGap / 2)
      .Size(theme::kTileWidth, theme::kTileHeight)
      .OnClick(std::move(onClick));
}

Widget ListButton(std::string text, Action onClick) {
  return Row({Label(text).Grow()})
      .Name(text)
      .Background(kClear)
      .Padding({theme::kGap, 0})
      .MinHeight(theme::kControlHeight)
      .OnClick(std::move(onClick));
}

Widget ButtonRow(Children buttons) {
  // The list is this function's own copy, so its widgets can be replaced in place. Equal weights
  // share out the spare width equally, and an empty widget stays empty and is skipped by Add.
  for (Widget& button : buttons) button = button.Grow();
  return Row(std::move(buttons)).Padding({0, 0, theme::kSmallGap, 0});
}

// The label grows and so pushes the control to the far end of the row.
Widget Setting(std::string text, Widget control) {
  return Row({Label(text).Grow(), control.DefaultName(text)}).MinHeight(theme::kControlHeight);
}

Widget ToggleRow(std::string text, bool isOn, std::function<void(bool)> onChange) {
  return ToggleWith(Toggle::Look::Switch, std::move(text), isOn, std::move(onChange));
}

Widget CheckBox(std::string text, bool isOn, std::function<void(bool)> onChange) {
  return ToggleWith(Toggle::Look::CheckBox, std::move(text), isOn, std::move(onChange));
}

Widget RadioButton(std::string text, bool isOn, std::function<void(bool)> onChange) {
  return ToggleWith(Toggle::Look::Radio, std::move(text), isOn, std::move(onChange));
}

Widget SliderBar(float min, float max, float value, std::function<void(float)> onChange) {
  return Widget("Slider").With<Slider>([=](Slider& slider) {
    slider.minValue = min;
    slider.maxValue = max;
    slider.value = value;
    Connect(slider, slider.onValueChanged, onChange);
  });
}

Widget Choice(std::vector<std::string> options, int chosen, std::function<void(int)> onChange) {
  // The caption has no width of its own, so the dropdown keeps its size whatever is chosen.
  const Widget face = Widget("Dropdown").With<LayoutGroup>([](LayoutGroup& row) {
    row.flow = Flow::Row;
    row.items = Align::Center;
    row.padding = {theme::kGap, theme::kSmallGap, 0, 0};
  });
  // The order matters: the label and arrow must be built before the Dropdown step looks for its
  // caption among the children. The label's width of 0 with Grow gives it what the arrow leaves
  // over.
  return WithFace(face)
      .Add({Label().Width(0).Grow(), Icon("arrow_drop_down").Muted()})
      .MinWidth(theme::kFieldWidth)
      .MinHeight(theme::kControlHeight)
      .With<Dropdown>([=](Dropdown& dropdown) {
        dropdown.options = options;
        dropdown.value = chosen;
        // Inactive objects are searched too, so a dropdown built in a hidden part of the interface
        // still finds its caption.
        dropdown.caption = dropdown.Owner().GetInChildren<Text>(Inactive::Include);
        Connect(dropdown, dropdown.onValueChanged, onChange);
      });
}

Widget Field(std::string placeholder, std::string text, TextAction onEndEdit) {
  return WithFace(Widget(placeholder.empty() ? "Field" : placeholder), theme::kWell)
      .With<TextField>([=](TextField& field) {
        field.placeholder = placeholder;
        field.text = text;
        Connect(field, field.onEndEdit, onEndEdit);
      });
}

Widget NumberField(std::string name, std::string text, TextAction onEndEdit) {
  // The empty placeholder makes Field use its stock name, which Name then replaces.
  return Field({}, std::move(text), std::move(onEndEdit))
      .Name(std::move(name))
      .Width(theme::kNumberFieldWidth)
      .Set<TextField>([](TextField& field) { field.align = Align::End; });
}

Widget SearchField(std::string placeholder, TextAction onEdit) {
  return Field(std::move(placeholder))
      .OnEdit(std::move(onEdit))
      .Add({Icon("search", theme::kInlineIconSize).Muted().Dock(Side::Left)})
      .Set<TextField>([](TextField& field) {
        // Adds to the padding the field already has, by the icon's width and a small gap, so the
        // text starts beside the icon. The icon itself is docked and takes no part in layout.
        field.padding.Edit([](Insets& padding) { padding.left += theme::kInlineIconSize + theme::kSmallGap; });
      });
}

}  // namespace kavit::ui
