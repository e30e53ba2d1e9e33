/*
 * Builds the fixed controls of the play screen: time, undo, help and a frame that shows a pause.
 * BuildPlayScreen lays them out under the canvas in one Build call, which also fills in four empty
 * places that it returns for other code to put controls in. The widgets keep references to the
 * SlowMotion and UndoBehaviour passed in and read the time state live, so both have to outlive the
 * controls.
 */
#include "content/screens/play_screen.h"

#include "content/screens/hint_cards.h"
#include "content/screens/screen_kit.h"
#include "content/screens/spawn_menu_screen.h"
#include "core/slow_motion.h"
#include "core/undo_behaviour.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/motion/ui_smooth_slide.h"
#include "ui/windows/tutorial.h"

namespace kavit {

namespace {

using namespace ui;

constexpr float kBelowTopBar = 120;
constexpr float kToolsHeight = 112;

/// Fills the width that the open spawn menu leaves free, and stays there while it slides in and out, so that a tool
/// is always where the hand left it.
Widget BesideSpawnMenu(Widget widget) {
  return widget.Set<RectTransform>([](RectTransform& frame) {
    // The width is relative to the parent, so it loses the menu's whole reach while the centre
    // moves right by half of it. With a reach of 568 the centre moves 284: the left edge ends 568
    // further in and the right edge stays put. Both values replace what FillWidth set, so the
    // widget has to be filled first.
    frame.size.SetAt(kAxisX, -2 * theme::kMargin - kSpawnMenuReach);
    frame.anchoredPosition.SetAt(kAxisX, kSpawnMenuReach / 2);
  });
}

// clang-format off
Widget SpeedBar(SlowMotion& time) {
  // Into fills time.slider only when the bar is built, so the label's TextApplier gets it from the
  // outer Set, which reads it through `time` at that point. The column ignores the pointer, so the
  // bar shows a speed and cannot be dragged.
  return Column({
      Label().FontSize(theme::kCaptionSize).Bold().Centered().With<TextApplier>([](TextApplier& label) { label.suffix = "×"; }),
      SliderBar(0, time.fastMotionScale, 1).Name("Speed").Height(theme::kKnobSize).Into(time.slider)
          .Set<Slider>([](Slider& bar) { bar.showsKnob = false; }),
  }).Gap(2).Width(120).IgnorePointer().Set<TextApplier>([&time](TextApplier& label) { label.slider = time.slider; });
}

Widget TimeControls(SlowMotion& time) {
  // The three tests exclude each other, so at most one button is marked. A target of 0.3 marks
  // Slow alone, and a target of exactly 1, normal speed, marks none.
  const auto isPaused = [&time] { return time.Target() == 0; };
  const auto isSlow = [&time] { return time.Target() > 0 && time.Target() < 1; };
  const auto isFast = [&time] { return time.Target() > 1; };
  const Widget pauseIcon = Icon("pause", theme::kInlineIconSize).EveryFrame([isPaused](Object& icon) {
    icon.Require<IconView>().icon = isPaused() ? "play_arrow" : "pause";
  });
  return Toolbar({
      BarButton("slow_motion_video", "Slow", "Slow motion", [&time] { time.ToggleSlow(); }).SelectWhen(isSlow),
      CaptionedButton(pauseIcon, "Pause", "Pause", [&time] { time.Toggle(); }).SelectWhen(isPaused).Shortcut(Key::Space),
      BarButton("fast_forward", "Fast", "Fast", [&time, isFast] { isFast() ? time.Play() : time.Fast(); }).SelectWhen(isFast),
      SpeedBar(time),
  });
}

/// A frame round the screen that comes up as time stops, so that a pause is never taken for a hang.
Widget PauseFrame() {
  // The outline's alpha follows the last hundredth of the time scale: 0 at 0.01, half at 0.005 and
  // full at 0.
  return Widget("Pause frame").Background(kClear, 0).Cover().IgnorePointer().With<TimeMenuAnimation>([](TimeMenuAnimation& look) {
    Image& frame = look.Owner().Require<Image>();
    frame.outlineWidth = 5;
    look.animator = [&frame](float timeScale) {
      frame.outlineColor = theme::kAccent.WithAlpha(InverseLerp(0.01f, 0, timeScale));
    };
  });
}

Widget HelpButton() {
  return BarButton("help_outline", "Help", "Controls").With<ShowInfo>([](ShowInfo& info) {
    info.infoTutorial = &kControlsCard;
    info.Owner().Require<Button>().onClick.Subscribe(info, [&info] { info.Open(); });
  });
}

}  // namespace

PlayScreen BuildPlayScreen(Object& canvas, SlowMotion& slowMotion, UndoBehaviour& undo) {
  Ref<Object> tools, switches, sceneButtons, overlay;
  Build(canvas, Area({
      PauseFrame(),
      Row({
          Toolbar({
              Row().Name("Scene buttons").Gap(theme::kSmallGap).Into(sceneButtons),
              BarButton("undo", "Undo", "Undo", [&undo] { undo.Undo(); })
                  .Shortcut({Key::Z, true})
                  .With<UndoButton>([&undo](UndoButton& button) { button.undo = undo; }),
          }),
          TimeControls(slowMotion),
      }).Dock(Side::TopRight).Offset(-kRightColumnRoom, 0),
      Toolbar({Column({Column().Name("Switches").Gap(theme::kSmallGap).Into(switches), HelpButton()}).Gap(theme::kSmallGap)})
          .Dock(Side::TopRight).Offset(0, theme::kMargin - kBelowTopBar),
      BesideSpawnMenu(Widget("Tools").Height(kToolsHeight).Dock(Side::Bottom).FillWidth(theme::kMargin)).Into(tools),
      Area().Name("Overlay").Into(overlay),
  }).Name("Play screen"));
  // Into sets these four during Build, so they can be dereferenced only after it.
  return {*tools, *switches, *sceneButtons, *overlay};
}
// clang-format on

}  // namespace kavit
