/*
 * Feeds made-up events to the input frame by frame and checks the touches, pointer, keys and mouse
 * gestures that come out. Events are queued and then a frame begins, which may leave some of them
 * for later frames so that no touch phase is lost. The left mouse button acts as a finger, and the
 * right one as a second while something is held. State carries over between frames, so the order
 * of the calls in a test matters.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace kavit {
namespace {

using namespace input_event;
using enum TouchPhase;
using Phases = std::vector<TouchPhase>;

class InputTest : public testing::Test {
 protected:
  // Without events it only moves on by a frame, which lets those still queued come through.
  Phases Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) input.Push(event);
    input.BeginFrame();
    Phases phases;
    for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
    return phases;
  }

  void GrabAt(Vec2 point) {
    // The press gets a frame of its own before holding is switched on, so the finger is already
    // down by then.
    Frame({MouseMove{point}, MouseDown{MouseButton::Left}});
    input.SetHolding(true);
  }

  Input input;
};

TEST_F(InputTest, ADoubleTapWithinOneFrameShowsEveryPhase) {
  const Vec2 at(10, 20);
  // All five events arrive at once but take five frames to show. The first gives only Began, with
  // the finger still where it landed.
  EXPECT_EQ(Frame({FingerDown{7, at}, FingerMove{7, {15, 20}}, FingerUp{7}, FingerDown{7, at}, FingerUp{7}}),
            Phases{Began});
  EXPECT_EQ(input.Touches()[0].position, at);
  EXPECT_EQ(Frame(), Phases{Moved});
  // From x = 10 to x = 15, told one frame after the landing.
  EXPECT_EQ(input.Touches()[0].delta, Vec2(5, 0));
  for (const TouchPhase phase : {Ended, Began, Ended}) EXPECT_EQ(Frame(), Phases{phase});
  EXPECT_EQ(Frame(), Phases{});
}

TEST_F(InputTest, FingersKeepTheirIdsAndThePointerLiesBetweenThem) {
  Frame({FingerDown{100, {0, 0}}, FingerDown{200, {100, 50}}});
  // Halfway between (0, 0) and (100, 50).
  EXPECT_EQ(input.PointerPosition(), Vec2(50, 25));
  Frame({FingerUp{100}});
  EXPECT_EQ(Frame(), Phases{Stationary});
  // Ids are not the system's numbers: finger 200 went down second and has id 1, which it keeps
  // after the first has lifted.
  EXPECT_EQ(input.Touches()[0].id, 1);
  EXPECT_FALSE(input.HoverPosition());
}

TEST_F(InputTest, TheDeadZoneEndsOnceItHasBeenLeft) {
  GrabAt({100, 100});
  // Three units from the grab do not count as a move, and the pointer stays put; five do.
  EXPECT_EQ(Frame({MouseMove{{103, 100}}}), Phases{Stationary});
  EXPECT_EQ(input.PointerPosition(), Vec2(100, 100));
  EXPECT_EQ(Frame({MouseMove{{105, 100}}}), Phases{Moved});
  Frame();
  // A single unit is enough now, even after a frame at rest, because the zone does not come back.
  EXPECT_EQ(Frame({MouseMove{{106, 100}}}), Phases{Moved});
}

TEST_F(InputTest, TheRightButtonIsASecondFingerWhileSomethingIsHeld) {
  std::optional<Vec2> warpedTo;
  input.warpPointer = [&](Vec2 point) { warpedTo = point; };
  GrabAt({100, 100});
  // The button alone makes no finger; the mouse must first move far enough from the grab. 23 units
  // are too few, 25 enough.
  EXPECT_EQ(Frame({MouseDown{MouseButton::Right}, MouseMove{{123, 100}}}), Phases{Stationary});
  EXPECT_EQ(Frame({MouseMove{{125, 100}}}), (Phases{Stationary, Began}));
  EXPECT_EQ(Frame({MouseMove{{100, 110}}}), (Phases{Stationary, Moved}));
  EXPECT_EQ(Frame({MouseUp{MouseButton::Right}}), (Phases{Stationary, Ended}));
  // The mouse was at (100, 110) as the second finger, and goes back to where the first one rests.
  EXPECT_EQ(warpedTo, Vec2(100, 100));
  EXPECT_EQ(input.HoverPosition(), Vec2(100, 100));
  EXPECT_FALSE(input.MenuAtPoint());
}

TEST_F(InputTest, LettingGoOfTheLeftButtonLiftsBothFingers) {
  GrabAt({100, 100});
  Frame({MouseDown{MouseButton::Right}, MouseMove{{200, 100}}});
  EXPECT_EQ(Frame({MouseUp{MouseButton::Left}}), (Phases{Ended, Ended}));
  // The right button comes up with its finger already gone, so this makes neither a touch nor a
  // menu.
  EXPECT_EQ(Frame({MouseMove{{300, 100}}, MouseUp{MouseButton::Right}}), Phases{});
  EXPECT_FALSE(input.MenuAtPoint());
}

TEST_F(InputTest, WithNothingHeldTheRightButtonMakesNoFinger) {
  Frame({MouseDown{MouseButton::Left}});
  EXPECT_EQ(Frame({MouseDown{MouseButton::Right}, MouseMove{{200, 0}}}), Phases{Moved});
}

TEST_F(InputTest, RightClickWheelAndMiddleDragAreNotTouches) {
  EXPECT_EQ(Frame({MouseMove{{5, 6}}, MouseDown{MouseButton::Right}, MouseUp{MouseButton::Right}, Wheel{2}}), Phases{});
  EXPECT_EQ(input.MenuAtPoint(), Vec2(5, 6));
  EXPECT_LT(input.Zoom().value().SizeFactor(), 1);
  // Taking the wheel uses it up, which is why the zoom asked for next is empty.
  EXPECT_EQ(input.TakeWheel(), 2);
  EXPECT_FALSE(input.Zoom());

  EXPECT_EQ(Frame({MouseDown{MouseButton::Middle}, MouseMove{{10, 6}}, MouseMove{{20, 6}}}), Phases{});
  // Both moves of the frame join into one pan, from where the button went down to the last point;
  // x = 10 does not show.
  EXPECT_EQ(input.Pan().value().from, Vec2(5, 6));
  EXPECT_EQ(input.Pan().value().to, Vec2(20, 6));
}

TEST_F(InputTest, AKeyRestsAFingerUntilItGoesUp) {
  GrabAt({100, 100});
  Frame({KeyDown{{Key::F}}, KeyUp{Key::F}});
  // The press is seen though the key went down and up within one frame.
  ASSERT_TRUE(input.KeyPressed(Key::F));
  input.RestFinger(Key::F, {500, 40});
  // The key is already up, yet the finger gets a frame to begin before it ends.
  EXPECT_EQ(Frame(), (Phases{Stationary, Began}));
  EXPECT_EQ(Frame(), (Phases{Stationary, Ended}));
}

TEST_F(InputTest, KeysWorkNoControlWhileTypingNorByRepeating) {
  input.SetTyping(true);
  Frame({TextTyped{"é"}, KeyDown{{Key::Escape}}});
  EXPECT_EQ(input.Keystrokes().size(), 2u);
  input.SetTyping(false);
  // The key came while typing, so switching typing off in the same frame does not make it a press.
  EXPECT_FALSE(input.KeyPressed(Key::Escape));

  const KeyChord undo = ParseKeyChord("Ctrl+Z").value();
  Frame({KeyDown{undo}});
  EXPECT_TRUE(input.KeyPressed(undo));
  // The chord must match whole: Z with Ctrl is not Z alone.
  EXPECT_FALSE(input.KeyPressed(Key::Z));
  // No KeyUp came in between, so this counts as a repeat.
  Frame({KeyDown{undo}});
  EXPECT_FALSE(input.KeyPressed(undo));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  GrabAt({100, 100});
  EXPECT_EQ(Frame({KeyDown{{Key::D}}, FocusChange{false}, FocusChange{true}}), Phases{Canceled});
  EXPECT_FALSE(input.KeyHeld(Key::D));
  // The finger was canceled with the focus, so the late release has nothing left to end.
  EXPECT_EQ(Frame({MouseUp{MouseButton::Left}}), Phases{});
  // Still told one frame after the focus events were pushed.
  EXPECT_TRUE(input.GainedFocus());
}

}  // namespace
}  // namespace kavit
