/*
 * Builds the colour picker window, in which a wheel drawn in code, three channel sliders and a hex
 * field all work on one shared `ColorPreview`. The window's components are added first, because
 * the widgets are bound into their references while the dialog is described. The starting colour
 * goes in last, through `ChangeColor`, once those references are filled. Applying goes through the
 * popup's `onApply`, while cancelling just closes it.
 */
#include "content/screens/mod_editor/dialogs.h"
#include "content/screens/mod_editor/editor_kit.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "ui/color_tools/hex_field.h"
#include "ui/color_tools/popup_color_picker.h"
#include "ui/windows/tutorial.h"

namespace kavit::mod_editor {
namespace {

constexpr int kWheelSide = 400;

/// Every hue around the middle, from white there through the pure colour to black at the rim.
Sprite ColorWheel() {
  constexpr float kRadius = kWheelSide / 2.0f, kPureAt = 0.6f;
  const TexturePtr wheel = MakeTexture(kWheelSide, kWheelSide, {0, 0, 0, 0}, TextureFilter::Linear);
  for (int y = 0; y < kWheelSide; ++y) {
    for (int x = 0; x < kWheelSide; ++x) {
      // Maps pixels to about -1..1 around the middle: pixel 0 gives -1, 200 gives 0 and 399 gives
      // 0.995.
      const Vec2 point = (Vec2(x, y) - kRadius) / kRadius;
      const float out = Length(point);
      // Saturation rises up to `kPureAt` and brightness falls after it. At `out` = 0.3 the
      // saturation is 0.3 / 0.6 = 0.5, and at 0.8 the brightness is (0.8 - 1) / (0.6 - 1) = 0.5.
      const Hsv hsv{Repeat(AngleOf(point) / 360, 1), InverseLerp(0, kPureAt, out), InverseLerp(1, kPureAt, out)};
      // The alpha is the distance to the rim in pixels, which softens the edge over one pixel:
      // half a pixel inside gives 0.5, and the corners come out below 0.
      wheel->SetPixel(x, y, Color::FromHsv(hsv, (1 - out) * kRadius).ToBytes());
    }
  }
  return Sprite(wheel);
}

Widget Channel(std::string name, uint32_t ink, Ref<Slider>& slider) {
  const Widget bar =
      SliderBar(0, 255, 0).Step(1).Name(name).Set<Slider>([ink](Slider& made) { made.color = Color::Hex(ink); });
  return Row({Caption(name).Width(80), bar.Into(slider).Grow()});
}

}  // namespace

// clang-format off
void OpenColorPicker(std::string title, Color color, std::function<void(Color)> onApply) {
  // This lambda holds the parameters by reference, so it has to run before `OpenColorPicker`
  // returns. The callbacks inside it that run later hold components of the window, or copies.
  OpenWindow("Colour picker", [&](Object& window, const Action&) {
    auto& picker = window.Add<PopupColorPicker>();
    auto& preview = window.Add<ColorPreview>();
    auto& toHex = window.Add<ColorToHex>();
    auto& fromHex = window.Add<HexToColor>();
    // All three must share this one preview, or the sliders, the wheel and the hex field would
    // drift apart.
    picker.colorPreview = toHex.colorPreview = fromHex.colorPreview = preview;
    fromHex.colorToHex = toHex;
    picker.onApply.Subscribe(picker, onApply);
    const Action close = [&picker] { picker.Close(); };
    return Dialog(title, close, {
        Row({
            Picture(ColorWheel()).Name("Colour wheel").Size(kWheelSide, kWheelSide).CatchPointer()
                .With<GetPointerColor>([&preview](GetPointerColor& wheel) { wheel.colorPreview = preview; }),
            Column({
                Swatch(color).Height(96).Into(preview.image),
                Channel("Red", 0xe0483e, preview.redSlider),
                Channel("Green", 0x67a544, preview.greenSlider),
                Channel("Blue", 0x49a0e0, preview.blueSlider),
                Row({
                    Caption("Hex").Width(80),
                    Field("Hex", {}, [&fromHex](const std::string&) { fromHex.Apply(); })
                        .Into(toHex.inputField).Into(fromHex.inputField).Grow(),
                }),
            }).Grow(),
        }).Gap(theme::kDialogPadding),
        ButtonRow({TextButton("Cancel", close), TextButton("Use colour", [&picker] { picker.Apply(); }).Primary()}),
    }).Width(960).With<Tutorial>().Into(picker.panel).Do([&preview, color](Object&) { preview.ChangeColor(color); });
  });
}
// clang-format on

}  // namespace kavit::mod_editor
