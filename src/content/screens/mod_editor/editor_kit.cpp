/*
 * Implements the shared controls of the editor's panels, mostly as widgets around a `Bound` getter
 * and setter. Such a control reads its value again in each frame and writes through the setter, so
 * several controls can show one value without knowing of each other. Handles and overlays are
 * built on the stage rather than in the panel. Fields bound by reference must outlive the
 * controls, because the callbacks keep the reference.
 */
#include "content/screens/mod_editor/editor_kit.h"

#include <fmt/format.h>

#include "content/screens/mod_editor/dialogs.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "mods/editor/open_builder_prefab.h"
#include "mods/editor/textures.h"
#include "mods/packing/mod_limits.h"
#include "ui/menus/input_check.h"

namespace kavit::mod_editor {
namespace {

constexpr float kNumberWidth = 128;
// The area that catches the pointer is larger than either dot, so a near miss still grabs the
// handle.
constexpr float kHandleSize = 24, kMarkedHandleSize = 34, kHandleReach = 44;
constexpr float kHandleStepsInUnit = 1000;
constexpr float kLongestLength = 9999;

// Rounds to four decimals, so a float 0.3 reads "0.3". Adding 0.0 turns a negative zero into zero:
// -0.00001 would otherwise read "-0". The format keeps six significant digits, so 1234.5678 reads
// "1234.57".
std::string NumberText(float value) { return fmt::format("{:g}", std::round(double(value) * 1e4) / 1e4 + 0.0); }

// Makes one axis look like a value of its own. Setting it reads the pair anew, replaces one
// component and writes both back, so the other axis keeps its latest value. Both are clamped to
// `kLongestLength` either way.
Bound<float> AxisOf(const Bound<Vec2>& pair, int axis) {
  return {[=] { return pair.get()[axis]; },
          [=](float value) {
            Vec2 both = pair.get();
            both[axis] = value;
            pair.set(glm::clamp(both, -kLongestLength, kLongestLength));
          }};
}

}  // namespace

// clang-format off
Widget Tab(std::string advice, Children children) {
  return Scroll(Column({Hint(std::move(advice))}).Add(std::move(children))).Grow();
}

Widget Hint(std::string text) { return Paragraph(std::move(text)).FontSize(theme::kCaptionSize).Muted(); }

Widget PartChoice() {
  if (!Editor().IsLiving()) return {};
  std::vector<std::string> names;
  for (const Object* part : Editor().Parts()) names.push_back(CamelTextSplit(part->name));
  // The index is looked up in `Parts()` again when a choice is made, so the names must stay in the
  // order of that list.
  return Setting("Body part", Choice(names, IndexOf(Editor().Parts(), &Part()), [](int index) {
    Editor().Select(Editor().Parts().at(index));
  }));
}

static Widget Showing(const Widget& numberField, Bound<float> value) {
  return numberField.Width(kNumberWidth).EveryFrame([value](Object& object) {
    // A focused field is left alone, or the text would be overwritten while someone types.
    if (auto& field = object.Require<TextField>(); !field.IsFocused()) field.text = NumberText(value.get());
  });
}

Widget Number(std::string name, Bound<float> value) {
  const auto read = [value](const std::string& text) {
    // The text is rounded, so taking it back as it is would change the value.
    if (text == NumberText(value.get())) return;
    // Empty text gives 0, while text that does not evaluate gives no value and leaves the old one
    // in place. A stored 0.123456 shows as "0.1235", and the check above keeps it from becoming
    // 0.1235 when nobody edited it.
    const std::optional<double> typed = text.empty() ? 0 : EvaluateSum(text);
    if (typed) value.set(float(Clamp<double>(*typed, -mod_limit::kGunNumber, mod_limit::kGunNumber)));
  };
  return Showing(NumberField(std::move(name), NumberText(value.get()), read), value);
}

Widget PixelsPerUnitField(std::string name, Bound<float> value) {
  const auto check = [value](InputCheck& input) {
    // The range is handed to `InputCheck`. The callback below does no clamping of its own.
    input.limits = {Textures::kFewestPixelsPerUnit, Textures::kMostPixelsPerUnit};
    input.onCheckEvent.Subscribe(input, [value](const std::string& text) { value.set(float(*EvaluateSum(text))); });
  };
  return Showing(NumberField(std::move(name), NumberText(value.get())).With<InputCheck>(check), value);
}

// The caption becomes part of each field's name: "Grip" with "X" and "Y" gives "Grip X" and "Grip
// Y".
Widget NumberPair(const std::string& name, const char* first, const char* second, Bound<Vec2> value) {
  const auto half = [&](const char* caption, int axis) {
    return Row({Caption(caption).TextAlign(Align::End).Grow(), Number(name + " " + caption, AxisOf(value, axis))})
        .Gap(theme::kSmallGap).Grow();
  };
  return Row({half(first, 0), half(second, 1)}).Gap(theme::kSmallGap);
}

Widget BoundSlider(Vec2 range, Bound<float> value) {
  return SliderBar(range.x, range.y, value.get(), value.set).EveryFrame([=](Object& object) {
    // Clamps only the position shown. With a range of 0 to 800 and a typed 2000, the slider stands
    // at 800 while the number field beside it still reads 2000.
    object.Require<Slider>().value = Clamp(value.get(), range.x, range.y);
  });
}

Widget SliderAndNumber(std::string name, Vec2 range, float step, Bound<float> value) {
  const Widget slider = BoundSlider(range, value).Step(step).Name(name + " slider");
  return Row({Column({Caption(name).Ink(theme::kText), slider.Height(40)}).Gap(0).Grow(), Number(name, value)});
}

Widget Switch(std::string text, bool& field) { return ToggleRow(std::move(text), field, Bind(field).set); }

Widget ColorRow(std::string text, Color& field) {
  // Shown with full alpha, so that a transparent colour can still be seen. The field keeps its own
  // alpha.
  const Widget patch = Swatch(field).EveryFrame([&field](Object& swatch) { swatch.Require<Image>().color = field.WithAlpha(1); });
  const Action pick = [text, &field] { OpenColorPicker(text, field, Bind(field).set); };
  return Setting(text, SquareButton(patch, text, pick).Size(kNumberWidth, theme::kControlHeight));
}

// `effect` is a reference to the pointer, so the label follows a later choice. Pass a variable
// that outlives the button, not a temporary.
Widget EffectRow(std::string text, const Template* const& effect, Action choose) {
  return Setting(text, TextButton(text, std::move(choose)).Width(theme::kFieldWidth).EveryFrame([&effect](Object& button) {
    button.GetInChildren<Text>()->text = effect ? effect->name : "No effect";
  }));
}

// `sprite` runs once here and then in each frame, so it should be cheap and return an existing
// picture.
Widget Thumbnail(std::function<Sprite()> sprite) {
  return Stack({Picture(sprite()).EveryFrame([sprite](Object& picture) { picture.Require<Image>().sprite = sprite(); })})
      .Background(theme::kLine).Padding(theme::kSmallGap).Size(104, 104);
}

Widget PictureButton(std::string text, std::function<void(const Sprite&)> onPicked) {
  return TextButton(std::move(text)).WithIcon("folder_open").With<ImagePicker>([onPicked](ImagePicker& picker) {
    picker.OnImageChange.Subscribe(picker, onPicked);
  }).Set<Button>([](Button& button) {
    // Searches upwards for the picker and dereferences the result unchecked, so the `ImagePicker`
    // has to be attached before this runs.
    auto& picker = *button.Owner().GetInParents<ImagePicker>();
    button.onClick.Subscribe(button, [&picker] { picker.ShowMediaPicker(); });
  });
}

std::string SideName(Vec2i side) {
  constexpr const char* kNames[3][3]{{"Bottom left", "Bottom", "Bottom right"}, {"Left", "Middle", "Right"}, {"Top left", "Top", "Top right"}};
  // Both components must be -1, 0 or 1, as they index the table after adding 1. {-1, 1} reads row
  // 2, column 0: "Top left".
  return kNames[side.y + 1][side.x + 1];
}

Widget Handle(std::string name, Color color, Bound<Vec2> point, Widget mark) {
  const float size = mark ? kMarkedHandleSize : kHandleSize;
  // The dot ignores the pointer so that a press lands on the larger area around it. A corner
  // radius of half the size makes it round.
  const Widget dot = Stack({mark}).Background(color, size / 2).Size(size, size).Ink(theme::kTextOnAccent).IgnorePointer()
      .Set<Image>([](Image& face) { face.outlineColor = theme::kPanel; });
  return Widget(std::move(name)).Size(kHandleReach, kHandleReach).CatchPointer().Add({dot}).With<ViewHandle>([point](ViewHandle& handle) {
    handle.position = point.get;
    handle.moveTo = point.set;
  });
}

// The handle works in stage space and the point is stored in the part's own space, so reading and
// writing convert in opposite directions. Writing also snaps to thousandths of a unit: 0.12345 is
// stored as 0.123.
Widget PartHandle(std::string name, Color color, Bound<Vec2> point, Widget mark) {
  return Handle(std::move(name), color, {
      [point] { return Part().TransformPoint(point.get()); },
      [point](Vec2 to) { point.set(Snap(Part().InverseTransformPoint(to), kHandleStepsInUnit)); },
  }, mark);
}

Widget WithOverlay(const Widget& widget, const Widget& overlay) {
  // The overlay is built under the stage's owner, not under `widget`, so `OwnedWidget` has to hold
  // it to tie the two lifetimes together.
  return widget.With<OwnedWidget>([overlay](OwnedWidget& owner) { owner.widget = Build(Stage().Owner(), overlay.Cover()); });
}

namespace {

/// Tells every panel to finish what it is in the middle of, which ends a tool on the stage.
struct ApplyModButton {
  static Widget Button(std::string text) {
    return TextButton(std::move(text), [] { Editor().ApplyEditor(); }).Primary().Shortcut(Key::Escape);
  }
};

}  // namespace

void StartTool(const Widget& tool, std::string advice, std::string endText) {
  // Ends a tool that is still running before the new one is built, so that two do not lie on the
  // stage at once.
  Editor().ApplyEditor();
  const Widget end = ApplyModButton::Button(std::move(endText));
  // The bar is a control of its own, so that a press on it does not reach the tool.
  const Widget bar = Toolbar({Paragraph(std::move(advice)).FontSize(theme::kCaptionSize).Grow(), end})
      .Padding({theme::kLargeGap, theme::kSmallGap, theme::kSmallGap, theme::kSmallGap}).Dock(Side::Top).FillWidth(theme::kMargin)
      .OnPress([](const PointerEvent&) {}).OnDrag({}, {});
  Build(Stage().Owner(), tool.Cover().Add({bar}));
}
// clang-format on

void OpenWindow(std::string name, const std::function<Widget(Object&, Action)>& content) {
  OpenDialog(*Editor().mainCanvas, std::move(name), content);
}

}  // namespace kavit::mod_editor
