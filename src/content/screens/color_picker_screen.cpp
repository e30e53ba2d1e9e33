/*
 * Builds the colour picker window, in which the fields, sliders and texts of two pages share one
 * `ColorHub`. A control sends the hub a whole colour or a single channel, and the hub's
 * `onColorChange` brings the result back to the controls, so that they agree. The wheel is the
 * special case: its ring gives only a hue, which passes through the triangle on its way to the
 * hub. Cancel and OK end in the methods of `ColorPickerWindow`.
 */
#include "content/screens/color_picker_screen.h"

#include "engine/scene/scene.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "ui/color_picker/color_fields.h"
#include "ui/color_picker/color_inputs.h"
#include "ui/color_picker/color_picker_window.h"

namespace kavit {
namespace {

using namespace ui;
using TextUtility = ColorPickerTextUtility;

// The triangle's box has to fit the hole of the ring, whose inner radius is 192: 2 * 192 = 384
// across, less a gap. Half the page is 244, which leaves at most 52 for the ring itself.
constexpr float kPageSide = 488, kRingHole = 192, kTriangleSide = 2 * kRingHole - theme::kGap;

// clang-format off
Widget Circle(float size, Color color, float width) {
  // A clear fill with rounding of half the size leaves only a round outline. It ignores the
  // pointer, so that a press on the marker reaches the field below.
  return Widget("Marker").Size(size, size).Background(kClear, size / 2).IgnorePointer().Do([=](Object& circle) {
    circle.Require<Image>().outlineColor = color;
    circle.Require<Image>().outlineWidth = width;
  });
}

/// A colour field of one kind, with a marker that follows the hub.
template <class Kind>
Widget Colors(ColorHub& hub, std::string name, Vec2 size, std::function<void(Kind&)> setUp = [](Kind&) {}) {
  // Two outlines of different colours keep the marker visible over a colour close to either of
  // them.
  const Widget marker = Area({Circle(32, theme::kWell, 7), Circle(28, kWhite, 3)}).Size(32, 32).Hidden();
  return Area({marker}).Name(std::move(name)).Size(size.x, size.y).Do([&hub, setUp](Object& field) {
    field.Add<Image>().blankWithoutSprite = true;
    auto& picker = field.Add<ColorPicker>();
    picker.SetTypeOfPicker(Kind::kType);
    auto& kind = field.Require<Kind>();
    // The marker has to stay the first child of the field for this lookup to find it.
    kind.indicator = field.Child(0)->Get<RectTransform>();
    setUp(kind);
    // The field is updated without its event. Otherwise it would report the colour straight back
    // to the hub that has just announced it.
    hub.onColorChange.Subscribe(picker, [&picker](Color color) { picker.SetSelectedColorWithoutEvent(color); });
  });
}

/// The same for a field that gives a whole colour.
template <class Kind>
Widget WholeColors(ColorHub& hub, std::string name, Vec2 size, std::function<void(Kind&)> setUp = [](Kind&) {}) {
  return Colors<Kind>(hub, std::move(name), size, setUp).template Set<ColorPicker>([&hub](ColorPicker& picker) {
    picker.selectedColorEvent.Subscribe(hub, [&hub](Color color) { hub.SetSelectedColor(color); });
  });
}

// The boxes of ring and triangle overlap, so both ignore the pointer and the page catches it for
// them. The ring uses `Colors` and not `WholeColors`, because its colour stands for a hue alone
// and must not replace the hub's whole colour.
Widget WheelPage(ColorHub& hub) {
  return Area({
      Colors<HSVCircle>(hub, "Hues", Vec2(kPageSide), [](HSVCircle& ring) { ring.rMin = kRingHole; }).IgnorePointer(),
      WholeColors<HSVTriangle>(hub, "Shades", Vec2(kTriangleSide)).IgnorePointer(),
  }).Name("Wheel page").Size(kPageSide, kPageSide).CatchPointer().With<ColorPickerRaycaster>([&hub](ColorPickerRaycaster& wheel) {
    // The children are taken by position: the ring first, then the triangle.
    wheel.circleColorPicker = wheel.Owner().Child(0)->Get<ColorPicker>();
    wheel.triangleColorPicker = wheel.Owner().Child(1)->Get<ColorPicker>();
    auto& triangle = wheel.Owner().Child(1)->Require<HSVTriangle>();
    wheel.circleColorPicker->selectedColorEvent.Subscribe(triangle, [&hub, &triangle](Color color) {
      // The triangle takes the hue first, because the next line reads it back from there. The hub
      // then gets channel H only, not the ring's full colour.
      triangle.SetHueRefValue(color.ToHsv().h);
      hub.SetChannel(ColorChannel::H, triangle.RefHue());
    });
  });
}

/// Makes a label or a text field show the hub's colour.
Widget Showing(const Widget& text, ColorHub& hub, TextUtility::Mode mode, TextUtility::Option option = {}) {
  return text.With<TextUtility>([&hub, mode, option](TextUtility& utility) {
    utility.selectedMode = mode;
    utility.selectedOption = option;
    hub.onColorChange.Subscribe(utility, [&utility](Color color) { utility.UpdateValueFromColor(color); });
    // The link also runs the other way: a colour that comes from the text, such as a typed hex
    // code, goes to the hub and from there to the other controls.
    utility.onColorChange.Subscribe(hub, [&hub](Color color) { hub.SetSelectedColor(color); });
  });
}

Widget ChannelRow(ColorHub& hub, std::string name, ColorChannel channel, TextUtility::Mode mode, Color ink) {
  // Dragging sends one channel in the range 0 to 1. The slider also follows the hub, so it moves
  // when the colour is picked elsewhere.
  const Widget slider = SliderBar(0, 1, 1, [&hub, channel](float value) { hub.SetChannel(channel, value); })
      .Name(name).Grow().With<ColorPickerSliderUtility>([&hub, channel, ink](ColorPickerSliderUtility& utility) {
        utility.selectedMode = channel;
        utility.Owner().Require<Slider>().color = ink;
        hub.onColorChange.Subscribe(utility, [&utility](Color color) { utility.UpdateValueFromColor(color); });
      });
  // The captions have fixed widths and only the slider grows, so the three bars line up whatever
  // their names and numbers.
  return Row({Caption(name).Width(72), slider, Showing(Caption().Width(48).TextAlign(Align::End), hub, mode)}).Gap(theme::kSmallGap);
}

Widget MixerPage(ColorHub& hub) {
  using Palette = CustomTextureSpecificSettingAndCompute;
  // The fields take 152 + 40 + 122 = 314 of the page's 488 units. The remaining 174, less three
  // gaps, have to hold the channel rows.
  return Column({
      WholeColors<RGBRect>(hub, "Rainbow", {kPageSide, 152}),
      WholeColors<HSVBar>(hub, "Lightness", {kPageSide, 40}, [](HSVBar& bar) {
        bar.selectedSubType = HSVBar::SubType::SaturationAndValue;
        bar.UseExternalH = true;
      }),
      WholeColors<Palette>(hub, "Palette", {kPageSide, 122}, [](Palette& swatches) {
        swatches.palette = LoadSprite("color_picker/palette");
        swatches.foreGround = LoadSprite("color_picker/palette_frame");
      }),
      Column({
          ChannelRow(hub, "Red", ColorChannel::R, TextUtility::Mode::R, Color::Hex(0xe0483e)),
          ChannelRow(hub, "Green", ColorChannel::G, TextUtility::Mode::G, Color::Hex(0x67a544)),
          ChannelRow(hub, "Blue", ColorChannel::B, TextUtility::Mode::B, Color::Hex(0x49a0e0)),
      }).Gap(0),
  }).Name("Mixer page").Gap(theme::kSmallGap).Size(kPageSide, kPageSide);
}

Widget Pages(ColorHub& hub) {
  // The callbacks outlive this function, so each holds a share of the page number. Each window
  // makes its own, and thus opens on page 0.
  const auto shown = std::make_shared<int>(0);
  const auto isShown = [shown](int page) { return [shown, page] { return *shown == page; }; };
  const auto tab = [&](std::string text, int page) {
    return TextButton(std::move(text), [shown, page] { *shown = page; }).Small().SelectWhen(isShown(page));
  };
  // Both pages are built at once and shown in turn, so a change of tab rebuilds nothing and keeps
  // the links to the hub.
  return Column({
      ButtonRow({tab("Wheel", 0), tab("Mixer", 1)}),
      WheelPage(hub).ShowWhen(isShown(0)),
      MixerPage(hub).ShowWhen(isShown(1)),
  });
}

Widget Result(ColorHub& hub) {
  return Row({
      Swatch(kWhite).Height(theme::kControlHeight).Grow().EveryFrame([&hub](Object& swatch) {
        // Reads the hub every frame instead of subscribing, so the swatch is right even before the
        // first change is announced.
        swatch.Require<Image>().color = hub.SelectedColor();
      }),
      Showing(Field("Hex code").Width(200), hub, TextUtility::Mode::RGB, TextUtility::Option::Hexadecimal).Into(hub.colorPickerText),
  });
}

}  // namespace

// It keeps to the side and dims nothing, so that the scene can be seen taking the colour.
const Template kColorPickerWindow{"Colour picker", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& window = root.Add<ColorPickerWindow>();
  auto& hub = root.Add<ColorHub>();
  window.colorHub = hub;
  const Action cancel = [&window] { window.Cancel(); };
  // The area catches the pointer although the scene stays visible beside the dialog. The width
  // adds the padding of both sides to the page, so that a page fits exactly.
  Area({
      Dialog("Colour", cancel, {
          Scroll(Pages(hub)),
          Result(hub),
          ButtonRow({TextButton("Cancel", cancel), TextButton("OK", [&window] { window.Apply(); }).Primary()}),
      }).Width(kPageSide + 2 * theme::kDialogPadding).Dock(Side::Left).Into(window.panel),
  }).CatchPointer().BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
