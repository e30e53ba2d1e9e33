/*
 * Drives the colour picker with simulated mouse and keyboard input and compares the hex codes that
 * come out. The fixture opens the window with callbacks that append to two lists, so a test can
 * tell colours merely previewed from those applied. Strokes are given relative to a widget and
 * turned into screen points from its current rectangle, so the window has to be open and its page
 * showing first. The picked colour carries over from one step to the next within a test, and
 * several expectations rest on that order.
 */
#include "core/global_setting.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "play/play.h"
#include "ui/color_picker/color_fields.h"
#include "ui/color_picker/color_inputs.h"
#include "ui/color_picker/color_picker_window.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

/// A pixel either way changes a colour by a little.
MATCHER_P(LooksLike, color, "") {
  // The largest difference over the four channels decides, alpha included. 0.04 is about 10 steps
  // out of 255.
  return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                   std::abs(arg.a - color.a)}) < 0.04f;
}

class ColorPicking : public Play {
 protected:
  ColorPickerWindow& Open(uint32_t start) {
    ColorPickerWindowInfo info;
    info.newColor = Color::Hex(start);
    info.onPreviewColor = [this](Color color) { previews.push_back(color.ToHex()); };
    info.onApply = [this](Color color) { applied.push_back(color.ToHex()); };
    ColorPickerWindow::Open(info);
    return Window();
  }
  // Looks the window up afresh and dereferences the result, so call it only while the picker is
  // the active window.
  static ColorPickerWindow& Window() { return *Service<IWindowManager>().GetActiveWindow<ColorPickerWindow>(); }
  static std::string Picked() { return Window().colorHub->SelectedColor().ToHex(); }
  static std::string Entry() { return Window().colorHub->colorPickerText->Get<TextField>()->text; }

  /// Presses at one point of a widget and lets go at another. Each runs from (-1, -1) to (1, 1) across it.
  void Stroke(std::string_view widget, Vec2 from, Vec2 to) {
    const Rect area = Window().Owner().Find(widget)->Require<RectTransform>().ScreenRect();
    // Half the size is the unit: on a widget 200 wide centred at x = 300, -1.1 gives 300 - 110 =
    // 190, ten pixels past its left edge.
    player.MouseMove(area.Center() + from * area.Size() / 2.0f);
    player.MouseDown(MouseButton::Left);
    player.MouseMove(area.Center() + to * area.Size() / 2.0f);
    player.MouseUp(MouseButton::Left);
  }

  std::vector<std::string> previews, applied;
};

TEST_F(ColorPicking, ItSaysNothingButTheStartingColourUntilThatChangesAndAnswersOnce) {
  ColorPickerWindow& window = Open(0x336699);
  player.Frames(2);
  window.Apply();
  // The second call must add nothing: `applied` is expected to hold a single entry.
  window.Apply();
  // A change after the answer must not reach the preview callback either.
  window.colorHub->SetSelectedColor(kBlack);
  player.Wait(0.5s);
  EXPECT_THAT(previews, testing::IsEmpty());
  EXPECT_THAT(applied, testing::ElementsAre("336699"));
  EXPECT_FALSE(Service<IWindowManager>().IsWindowActive(WindowType::ColorPickerWindow));
}

TEST_F(ColorPicking, ADragStaysOnTheRingOrTheTriangleWhereItBegan) {
  Open(0x00ff00);
  player.Wait(0.5s);
  // The stroke begins on the ring and ends inside it. Only its direction from the centre counts:
  // left is a quarter turn from the red at the top, hence hue 0.25.
  Stroke("Wheel page", {0, 0.9f}, {-0.2f, 0});
  EXPECT_NEAR(Window().colorHub->SelectedColor().ToHsv().h, 0.25f, 0.01f);
  Stroke("Wheel page", {0, 0.9f}, {0, 0.9f});
  // Pure red also shows that neither ring stroke touched saturation or brightness, which were full
  // in the starting green.
  EXPECT_EQ(Picked(), "FF0000");
  Stroke("Wheel page", {0, 0}, {0, -0.9f});
  // Half brightness is 127.5 out of 255, so rounding may give 7F or 80.
  EXPECT_THAT(Picked(), testing::AnyOf("7F7F7F", "808080"));
  // The end lies outside the widget and is brought back to the triangle's top corner. Red returns
  // there, so the hue outlived the grey, which has none of its own.
  Stroke("Wheel page", {0, 0}, {0, 1.3f});
  EXPECT_EQ(Picked(), "FF0000");
  EXPECT_EQ(previews.back(), "FF0000");
}

TEST_F(ColorPicking, TheMixersFieldsPickRightUpToTheirEdges) {
  const struct {
    const char* field;
    Vec2 to;
    const char* color;
  } kStrokes[] = {
      {"Rainbow", {-1.1f, 0}, "FF0000"}, {"Lightness", {-1.1f, 0}, "FFFFFF"}, {"Lightness", {2, 0}, "000000"},
      {"Rainbow", {2, 2}, "FFFFFF"},     {"Palette", {2, 2}, "FF4A9A"},       {"Green", {2, 0}, "FFFF9A"},
  };
  Open(0x336699);
  player.Wait(0.5s);
  player.Tap("Mixer");
  player.Frames(2);
  // The rows build on each other. The last one raises only green to its limit, so FF4A9A from the
  // palette becomes FFFF9A, with red and blue left as they were.
  for (const auto& [field, to, color] : kStrokes) {
    Stroke(field, {0, 0}, to);
    EXPECT_EQ(Picked(), color) << field;
    EXPECT_EQ(Entry(), "#" + Picked());
  }
}

TEST_F(ColorPicking, AFieldTurnedToAnotherKindPicksAndShowsTheColourUnderThePointer) {
  using enum ColorPickerType;
  const Color cyan = Color::Hex(0x00ffff), paleCyan = Color::Hex(0x80ffff), red = Color::Hex(0xff0000);
  const struct {
    ColorPickerType type;
    float tint;  ///< The field's alpha, which a colour of its own takes.
    Vec2 at;     ///< From (-1, -1) to (1, 1) across it.
    Color over, picked;
  } kCases[] = {
      {HSV_BAR, 0.5f, {0, 0.5f}, cyan.WithAlpha(0.5f), cyan.WithAlpha(0.5f)},
      {ColorPickerType(7), 1, {0, 0.5f}, paleCyan, paleCyan},
      {HSV_CIRCLE, 1, {0, 0}, kClear, paleCyan},
      {HSV_CIRCLE, 1, {0, 0.5f}, red, red},
      {TEXTURE_DRIVEN, 1, {0, 0.5f}, kClear, red},
  };
  Open(0x336699);
  player.Wait(0.5s);
  player.Tap("Mixer");
  Object& field = *Window().Owner().Find("Rainbow");
  auto& picker = field.Require<ColorPicker>();
  Color heard = kClear;
  // Keeps the latest colour reported, so the event can be compared with what `OverColor` returns.
  picker.overColorEvent.Subscribe(picker, [&heard](Color color) { heard = color; });
  // Where `over` is clear the press must pick nothing, so `picked` repeats the row before: pale
  // cyan at the circle's centre, red in the last row.
  for (const auto& [type, tint, at, over, picked] : kCases) {
    SCOPED_TRACE(int(type));
    picker.SetTypeOfPicker(type);
    field.Require<Image>().color = field.Require<Image>().color->WithAlpha(tint);
    const Rect area = field.Require<RectTransform>().ScreenRect();
    player.MouseMove(area.Center() + at * area.Size() / 2.0f);
    player.Frames(2);
    EXPECT_THAT(picker.OverColor(), LooksLike(over));
    EXPECT_THAT(heard, LooksLike(over));
    player.MouseDown(MouseButton::Left);
    player.MouseUp(MouseButton::Left);
    EXPECT_THAT(Window().colorHub->SelectedColor(), LooksLike(picked));
    // Leaving the field has to report a clear colour. Each round therefore starts with `heard`
    // clear, and a coloured row passes only if a new event arrived.
    player.MouseMove(ScreenSize() - 1.0f);
    player.Frames(1);
    EXPECT_THAT(heard, LooksLike(kClear));
  }
  // Changing the type also swaps the components on the object: after the last row the texture one
  // is there and `RGBRect` is gone.
  EXPECT_TRUE(field.Get<RGBRect>() == nullptr && field.Get<CustomTextureSpecificSettingAndCompute>());
}

TEST_F(ColorPicking, TypingIsTidiedAndOnlyAWholeCodeCounts) {
  const struct {
    const char *typed, *entry, *color;
  } kEntries[] = {
      {"ff8800", "#FF8800", "FF8800"},
      {"#12345678", "#123456", "123456"},
      {"#Gé0000", "#FF0000", "FF0000"},
      {"12", "#12", "FF0000"},
  };
  Open(0xffffff);
  // Digits past the sixth are dropped, and G and é each turn into F. "12" is too short to count,
  // so the colour stays the red of the row before.
  for (const auto& [typed, entry, color] : kEntries) {
    player.Tap("Wheel");
    player.Tap("Hex code");
    for (const char* letter = typed; *letter;) {
      // A set top bit marks a two-byte UTF-8 letter such as é, which must be typed whole. Longer
      // sequences would be split wrongly, so keep them out of the table.
      const size_t bytes = *letter & 0x80 ? 2 : 1;
      player.Type({letter, bytes});
      letter += bytes;
    }
    EXPECT_EQ(Entry(), entry);
    EXPECT_EQ(Picked(), color);
  }
  player.Tap("OK");
  // OK fills the unfinished "12" up with Fs.
  EXPECT_THAT(applied, testing::ElementsAre("12FFFF"));
}

TEST_F(ColorPicking, TheSceneLightFollowsItAndCancelBringsTheLastColourBack) {
  const Light2D& daylight = *GlobalSetting::Instance().globalLight;
  for (const auto& [code, button] : {std::pair{"222C52", "OK"}, {"FF0000", "Cancel"}}) {
    player.Tap("Scene light");
    player.Tap("Hex code");
    player.Type(code);
    player.Frames(1);
    // Checked while the window is still open, so it is the preview that colours the light.
    EXPECT_EQ(daylight.color.ToHex(), code);
    player.Tap(button);
    player.Wait(0.5s);
    // The same code is right for both rounds: the first applies it, and the second cancels FF0000
    // and must return to it.
    EXPECT_EQ(daylight.color.ToHex(), "222C52");
  }
}

}  // namespace
}  // namespace kavit
