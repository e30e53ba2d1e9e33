/*
 * Feeds mouse, wheel and finger events through the input queue and checks which widget answers
 * them. Actions made by Note add their names to one list, so the tests can check both what ran and
 * in which order. Events go in one at a time, with frames run until the queue is empty, so a
 * position looked up afterwards already reflects them. Besides clicks, drags and scrolling, the
 * tests cover hovering at rest, turned widgets and the order of canvases under one point.
 */
#include "engine/render/camera.h"
#include "engine/widgets/controls/scroll_view.h"
#include "widget_test.h"

namespace kavit {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

class Pointers : public WidgetTest {
 protected:
  /// A list, 300 by 400, of thirty items that can be clicked or dragged out.
  ScrollView& ShowList() {
    Children items;
    for (int i = 0; i < 30; ++i) {
      items.push_back(TextButton(std::to_string(i), Note("click")).OnDrag(Note("begin"), {}, Note("end")));
    }
    return Show(Scroll(Column(items)).Size(300, 400)).Require<ScrollView>();
  }
  ControlInfo Info(std::string_view name) {
    const std::vector<ControlInfo> all = widgets.Controls();
    // A name that is not found gives the index past the end, and at() then throws instead of
    // reading a wrong control.
    return all.at(std::ranges::find(all, name, &ControlInfo::name) - all.begin());
  }
};

TEST_F(Pointers, ClickNeedsPressAndReleaseOnOneUsableControl) {
  // The row listens as well, so it would be heard if a click on the disabled button, or a press on
  // A released over B, fell through to it.
  Show(Row({TextButton("A", Note("A")), TextButton("B", Note("B")), TextButton("Off", Note("off")).Disabled()})
           .OnClick(Note("row")));
  Click("A");
  EXPECT_THAT(TakeHeard(), ElementsAre("A"));

  Click("Off");
  Down(At("A"));
  MoveTo(At("B"));
  Up();
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Pointers, DragOutOfAScrollViewIsNoClick) {
  const ScrollView& list = ShowList();
  const Vec2 start = At("2");
  Down(start);
  // Mostly sideways and further than the list is wide, so the item is dragged out. Coming back to
  // the start before the release must not turn it into a click.
  Sweep(start, {500, 30});
  MoveTo(start);
  Up();
  EXPECT_THAT(TakeHeard(), ElementsAre("begin", "end"));
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Pointers, DragAlongAListScrollsItAndGlidesOn) {
  const ScrollView& list = ShowList();
  const Vec2 start = At("3");
  Down(start);
  Sweep(start, {5, 200});
  // While pressed, the list follows the pointer one to one: ten steps of 20 make 200. What is
  // gained beyond that comes after the release.
  EXPECT_NEAR(list.Offset(), 200, 0.01);
  Up();
  Wait(3);
  EXPECT_GT(list.Offset(), 300);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Pointers, ScrollThatLeavesByTheSideBecomesTheItemsDrag) {
  ShowList();
  const Vec2 start = At("3");
  Down(start);
  // Each step goes 25 across and 30 along, so it begins as a scroll and turns into a drag once it
  // leaves by the side.
  Sweep(start, {250, 300});
  Up();
  EXPECT_THAT(heard, ElementsAre("begin", "end"));
}

TEST_F(Pointers, WheelAndBarScrollWithinTheContent) {
  const ScrollView& list = ShowList();
  MoveTo(At("1"));
  // Far more than the content allows, so the list must stop with the bottom of its last item at
  // its own bottom edge.
  Do(input_event::Wheel{-100});
  EXPECT_FALSE(input.Zoom());
  Wait(1);
  EXPECT_NEAR(BoxOf("29").min.y, BoxOf("Scroll").min.y, 0.01);

  // At the end of the content the thumb is at the foot of the bar, so it is taken near the lower
  // right corner. Sweeping up 500 along a list 400 high must stop at an offset of 0.
  const Vec2 thumb{BoxOf("Scroll").max.x - 4, BoxOf("Scroll").min.y + 10};
  Down(thumb);
  Sweep(thumb, {0, 500});
  Up();
  EXPECT_EQ(list.Offset(), 0);

  MoveTo({10, 10});
  Do(input_event::Wheel{1});
  EXPECT_TRUE(input.Zoom());
}

TEST_F(Pointers, EachFingerKeepsWhatItPressedEvenIfThatIsHidden) {
  Show(Row(
      {TextButton("A").OnPress(Note("A down"), Note("A up")), TextButton("B").OnPress(Note("B down"), Note("B up"))}));
  Do(input_event::FingerDown{7, At("A")});
  Do(input_event::FingerDown{8, At("B")});
  // Finger 7 is lifted over B, yet A hears the release, as A is what it pressed.
  Do(input_event::FingerMove{7, At("B")});
  Do(input_event::FingerUp{7});
  Find("B").Owner().SetActive(false);
  Do(input_event::FingerUp{8});
  EXPECT_THAT(heard, ElementsAre("A down", "B down", "A up", "B up"));
}

TEST_F(Pointers, WhatIsDraggedDoesNotHideWhereItIsDropped) {
  const auto follow = [&](const PointerEvent& event) { Find("Gate").SetScreenPosition(event.position); };
  Show(Area().Size(200, 200).Name("Bin").Offset(400, 0).OnDrop(Note("drop")).OnHover([&](bool over) {
    heard.push_back(over ? "enter" : "exit");
  }));
  Show(Area().Size(100, 100).Name("Gate").OnDrag({}, follow, Note("end")));
  // The gate follows the pointer and so lies between it and the bin the whole way. Once dropped it
  // counts as cover again, which is why the bin's exit comes last.
  Down(At("Gate"));
  Sweep(At("Gate"), {400, 0});
  Up();
  EXPECT_THAT(heard, ElementsAre("enter", "drop", "end", "exit"));
}

/// A pointer that rests where it is still finds what comes, goes or moves under it, and what a camera carries there.
TEST_F(Pointers, ARestingPointerSeesWhatMovesUnderIt) {
  const auto hover = [&](std::string name) {
    // The name is captured by value, as the callback is called long after this function has
    // returned.
    return [this, name](bool over) { heard.push_back(name + (over ? " enter" : " exit")); };
  };
  Object& pad = Show(Area().Size(100, 100).Name("Pad").OnHover(hover("pad")));
  MoveTo(At("Pad"));
  Frames(3);
  // Further than the pad is wide, so it leaves the pointer although the pointer itself sends no
  // event.
  pad.Require<RectTransform>().anchoredPosition = {300, 0};
  Frames(3);
  pad.Require<RectTransform>().anchoredPosition = {0, 0};
  Frames(3);
  pad.SetActive(false);
  Frames(3);
  Show(Area().Size(100, 100).Name("Cover").OnHover(hover("cover")));
  Frames(3);
  EXPECT_THAT(TakeHeard(), ElementsAre("pad enter", "pad exit", "pad enter", "pad exit", "cover enter"));
}

TEST_F(Pointers, ControlsSayWhatCanBeReached) {
  ShowList();
  EXPECT_TRUE(Info("0").point);
  EXPECT_FALSE(Info("20").point);

  ScrollIntoView(Find("20").Owner());
  EXPECT_FALSE(Info("0").point);
  // The point is empty for a control that cannot be reached, and value() would then throw.
  Down(Info("20").point.value());
  Up();
  EXPECT_THAT(heard, ElementsAre("click"));

  Show(Modal(Dialog("Sure?", {}, {})));
  EXPECT_FALSE(Info("20").point);
}

// Pointers are first sorted by the upright box of each widget, kept from the layout, which must neither cut off a
// turned or scaled widget nor stay behind when it moves.
TEST_F(Pointers, TurnedWidgetCatchesUpToItsCornersWhereverItMoves) {
  Object& turned = Show(Area().Size(200, 100).OnClick(Note("turned")));
  turned.SetLocalAngle(30);
  turned.SetLocalScale({1.5f, 0.5f});
  for (const Vec2 offset : {Vec2(0), Vec2(300, -200)}) {
    SCOPED_TRACE(offset.x);
    turned.Require<RectTransform>().anchoredPosition = offset;
    Frames(1);
    const Pose pose = turned.Require<RectTransform>().ScreenPose();
    // Corners of the 200 by 100 area around its centre. (100, 50) is tried at (99.9, 49.95), just
    // inside, and at (101, 50.5), just outside, before the pose turns and scales it.
    for (const Vec2 corner : {Vec2(-100, -50), Vec2(100, -50), Vec2(100, 50), Vec2(-100, 50)}) {
      EXPECT_EQ(widgets.WidgetAt(pose.TransformPoint(corner * 0.999f)), &turned);
      EXPECT_EQ(widgets.WidgetAt(pose.TransformPoint(corner * 1.01f)), nullptr);
    }
  }
}

TEST_F(Pointers, ScreenComesBeforeWorldBeforeBackdrop) {
  auto& camera = scene.Create().Add<Camera>();
  Object& world = scene.Create();
  world.Add<Canvas>(CanvasMode::World);
  // Turned upright and scaled by 0.01, the 400 by 50 area covers x from 2.75 to 3.25 and y from -1
  // to 3. The three points below thus meet the screen strip first, then this area, then the
  // backdrop alone.
  world.SetPose({3, 1}, 90);
  world.SetLocalScale(Vec2(0.01f));
  Build(world, Area().Size(400, 50).OnClick(Note("world")));
  Build(scene.Create().Add<Canvas>(CanvasMode::Backdrop).Owner(), Area().OnClick(Note("backdrop")));
  Show(Area().Size(1920, 100).OnClick(Note("screen")));

  for (const Vec2 point : {Vec2(3, 0), Vec2(3, 2.5f), Vec2(4, 1)}) {
    Down(camera.WorldToScreen(point));
    Up();
  }
  EXPECT_THAT(heard, ElementsAre("screen", "world", "backdrop"));
  EXPECT_TRUE(widgets.CoversWorldAt(camera.WorldToScreen({3, 2.5f})));
  EXPECT_FALSE(widgets.CoversWorldAt(camera.WorldToScreen({4, 1})));
}

}  // namespace
}  // namespace kavit
