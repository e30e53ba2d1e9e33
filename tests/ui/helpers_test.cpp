/*
 * Builds small interface helpers into widget trees and reads the text, position or size they leave
 * behind. Text helpers are tried through finished edits, layout helpers inside a view of 400 x
 * 300, and followers by moving or filling what they follow. Layout and following take effect as
 * frames pass, so those expectations come only after enough frames for the values to settle.
 */
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget_test.h"
#include "ui/layout/canvas_helpers.h"
#include "ui/layout/list_helpers.h"
#include "ui/menus/input_check.h"
#include "ui/motion/open_tweens.h"
#include "ui/motion/slide_drivers.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

using namespace ui;

class Helpers : public WidgetTest {
 protected:
  // Ends the edit before reading, and returns the field's own text, since the helpers under test
  // may have rewritten it.
  static std::string AfterTyping(Object& object, const std::string& text) {
    auto& field = object.Require<TextField>();
    field.SetText(text);
    field.EndEdit();
    return field.text;
  }
};

TEST_F(Helpers, ANumberFieldEndsWithANumberWithinItsLimits) {
  Object& field = Show(NumberField("Count").With<InputCheck>([](InputCheck& check) { check.limits = {-5, 10}; }));
  // Sums are worked out first and then clamped to -5..10, so 99 leaves 10. Whatever gives no
  // usable number, such as a division by zero or an empty text, leaves 0.
  const std::pair<const char*, const char*> cases[]{{"(1+2)×3", "9"}, {"1/4", "0.25"}, {"99", "10"}, {"-99", "-5"},
                                                    {"1/0", "0"},     {"oops", "0"},   {"", "0"}};
  for (const auto& [typed, left] : cases) EXPECT_EQ(AfterTyping(field, typed), left) << typed;
}

TEST_F(Helpers, ANameFieldEndsWithAShortPlainName) {
  Object& field = Show(Field("Name").With<InputFieldFoolTest>());
  // Dots, slashes, hyphens and é are dropped, while a space inside stays. The last name has 23
  // letters without its hyphens and is cut to 20; a name with nothing left becomes "Untitled".
  const std::pair<const char*, const char*> cases[]{
      {"../Box 2é", "Box 2"}, {"?!", "Untitled"}, {"abcdefghij-abcdefghij-abc", "abcdefghijabcdefghij"}};
  for (const auto& [typed, left] : cases) EXPECT_EQ(AfterTyping(field, typed), left) << typed;
}

// clang-format off
TEST_F(Helpers, EachLayoutHelperPutsItsWidgetInPlace) {
  const Widget box = Widget("Box").Size(100, 40);
  // Three times the height of the view, so a helper that follows its child has to stop at 300.
  const Widget tall = Widget("Tall").Size(10, 900);
  // The view exists only once the tree is built, so the rectangle is looked up from the
  // component's own place in it.
  const auto parentOf = [](const Component& part) { return part.Owner().Parent()->Get<RectTransform>(); };
  const struct {
    const char* what;
    Widget widget;
    Vec2 position, size;
  } cases[]{
      {"hangs by its top", box.With<ContainerAutoPosition>(), {0, -20}, {100, 40}},
      {"slips clear of its anchor", box.With<BackShifter>(), {-80, 0}, {100, 40}},
      {"takes its parent's height", box.With<UseParentScale>(), {0, 80}, {100, 300}},
      {"is at least as tall as the view", Widget("List").Width(100).With<SpawnContainerScaler>(), {0, 0}, {100, 300}},
      {"follows its child up to the view", box.Add({tall}).With<SizeFitterClamped>([&](auto& fitter) { fitter.viewPort = parentOf(fitter); }),
       {0, -150}, {100, 300}},
      {"scrolls no further than its buttons", box.Add({tall, tall, tall, tall}).Offset(0, 999).With<ScrollClamp>([](ScrollClamp& clamp) {
         clamp.scrollRect = Build(*clamp.Owner().Parent(), Scroll(Column())).Get<ScrollView>();
       }), {0, 130}, {100, 40}},
  };
  for (const auto& [what, widget, position, size] : cases) {
    // The helper's widget is the view's only child, and the 300 in several expected sizes is this
    // view's height.
    const auto& frame = Show(Widget("View").Size(400, 300).Add({widget})).Child(0)->Require<RectTransform>();
    Frames(30);
    EXPECT_EQ(frame.anchoredPosition, position) << what;
    EXPECT_EQ(frame.ActualSize(), size) << what;
  }
}

TEST_F(Helpers, FollowersKeepUpWithWhatTheyFollow) {
  Object& panel = Show(Widget("Panel").With<UISmoothSlide>([](UISmoothSlide& slide) {
    // The followers are measured against this distance of 200.
    slide.targetPos = {200, 0};
    slide.customLerpSpeed = true;
  }));
  Show(Widget("Far").With<UIParalax>([&](UIParalax& layer) { layer.root = panel; layer.paralaxEffect = 0.25f; }));
  Show(Widget("Button").With<ButtonTurnerByUiSMoothSlide>([&](ButtonTurnerByUiSMoothSlide& turner) {
    turner.uiSmoothSlide = panel.Get<UISmoothSlide>();
    turner.buttonCanvas = turner.Owner();
  }));
  Show(Widget("Wide").Size(250, 10).Add({Widget("Inner").Size(10, 10)}).With<ChangeChildrenWidth>());
  // Made before the label that repeats into it, because that one needs a reference to it.
  auto& echo = Show(Label()).Require<Text>();
  Show(Label("Said").With<ApplyTMPText>([&](ApplyTMPText& repeater) { repeater.thisTMP = echo; }));
  Frames(60);
  EXPECT_EQ(Find("Button").anchoredPosition->x, 300);
  EXPECT_EQ(Find("Inner").ActualSize().x, 250);
  EXPECT_EQ(echo.text, "Said");

  auto& delayed = panel.Add<DelayedEvent>();
  delayed.event.Subscribe(delayed, [&] { panel.Require<UISmoothSlide>().Open(); });
  delayed.EventInvoke(0.5f);
  // Ten frames must fall short of the half second; the 120 after them must cover the rest of the
  // delay and the whole slide.
  Frames(10);
  EXPECT_FALSE(panel.Require<UISmoothSlide>().IsOpened());
  Frames(120);
  EXPECT_EQ(Find("Button").anchoredPosition->x, 0);
  // The layer moves against the panel by a quarter of its way: 200 × 0.25 = 50, to the left.
  EXPECT_NEAR(Find("Far").anchoredPosition->x, -50, 0.01f);
}
// clang-format on

}  // namespace
}  // namespace kavit
