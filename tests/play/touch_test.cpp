/*
 * Plays touch, mouse and key input against a running scene and checks how held things, the view
 * and the magnifier respond. The shared fixture points the view at (10, 3) with size 5 before each
 * test, and the world points and pixel offsets used later depend on that. A typical test lets a
 * thing come to rest, acts on it through player, and then reads its position or the state held by
 * the CameraMovementForPhone instance. Waits between steps matter, since holds and double taps are
 * told apart by time.
 */
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/layout/rect_transform.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/fireable.h"
#include "machines/wiring/mechanic.h"
#include "play/play.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

struct Trigger final : Component, IFireable {
  bool pulled = false;

  void PullTrigger() override { pulled = true; }
  void ReleaseTrigger() override { pulled = false; }
};

class Hands : public Play {
 protected:
  Hands() { player.Look({10, 3}, 5); }

  // Drops the thing from just above the floor and lets a second pass, so a test does not begin
  // while it still falls.
  Thing Rested(std::string_view label, float x = 10) {
    const Thing thing = player.Spawn(label, {x, 0.5f});
    player.Wait(1s);
    return thing;
  }
  /// Puts the right button down and takes it round the held point, through the given offsets in pixels.
  void Aim(Vec2 held, std::initializer_list<Vec2> offsets) {
    // The button is still down on return; the caller can move the mouse further and has to release
    // it.
    player.MouseDown(MouseButton::Right);
    for (Vec2 offset : offsets) {
      player.MouseMove(player.ToScreen(held) + offset);
      player.Wait(0.3s);
    }
  }
  void Box(Vec2 from, Vec2 to) {
    player.Grab(from);
    // The press rests before it moves. The panning test drags without this rest, and there the
    // view moves instead.
    player.Wait(0.3s);
    player.Carry(to);
    player.LetGo();
  }

  // Both are bound after Play's constructor and before the body of Hands, so the camera must exist
  // by then.
  CameraMovementForPhone& touch = CameraMovementForPhone::Instance();
  Camera& camera = *Camera::Main();
};

TEST_F(Hands, SlowDragNeverStalls) {
  const Thing crate = Rested("Crate");
  const Vec2 start = crate.Position();
  player.Down(0, start);
  // The finger climbs 0.02 units every three frames. At step 10 it has gone 0.2 and the crate must
  // not have followed; from step 26, at 0.52, the crate must keep within 0.1 of it.
  for (int i = 1; i <= 100; ++i) {
    const Vec2 finger = start + Vec2(0, 0.02f * float(i));
    player.Move(0, finger);
    player.Frames(3);
    if (i == 10) {
      EXPECT_THAT(crate.Position(), IsNear(start.x, start.y, 0.02f)) << "still in the dead zone";
    }
    if (i > 25) {
      ASSERT_THAT(crate.Position(), IsNear(finger.x, finger.y, 0.1f));
    }
  }
  player.Up(0);
  player.Wait(2s);
  EXPECT_LT(crate.Position().y, 0.6f);
}

TEST_F(Hands, RightButtonTurnsWhatIsHeldAndTheAngleStays) {
  for (bool paused : {false, true}) {
    const Thing plank = Rested("Plank");
    if (paused) player.Key("Space");
    player.Wait(1.2s);
    player.Grab(plank);
    player.Carry({10, 3});
    const float before = plank->Angle();
    // Seen from the held point the first offset lies at 0 degrees and the second at 45, so the
    // plank turns by the 45 between them.
    Aim({10, 3}, {{100, 0}, {100, 100}});
    player.MouseUp(MouseButton::Right);
    player.Wait(1s);
    EXPECT_NEAR(DeltaAngle(before, plank->Angle()), 45, 2) << "paused: " << paused;
    EXPECT_THAT(plank.Position(), IsNear(10, 3, 0.1f));
    player.LetGo();
    player.Key("Ctrl+Z");
  }
}

TEST_F(Hands, LiftingTheFirstFingerOfTwoDropsTheThing) {
  const Thing crate = Rested("Crate");
  player.Down(0, crate);
  player.Move(0, {10, 3}, 0.5s);
  player.Down(1, {12, 3});
  // Finger 1 is still down here, yet it must not take over the crate, which has to fall.
  player.Up(0);
  player.Wait(2s);
  EXPECT_LT(crate.Position().y, 0.6f);
}

TEST_F(Hands, HeldWeaponAimsAndFiresBySpreadOrKey) {
  const Thing gun = Rested("Brick");
  gun->tag = tag::kWeapon;
  gun.Get<Properties>().canBeActivated = true;
  const Trigger& trigger = gun->Add<Trigger>();
  player.Grab(gun);
  player.Carry({10, 3});

  Aim({10, 3}, {{0, 100}});
  EXPECT_NEAR(WrapAngle(gun->Angle()), 90, 5);
  EXPECT_FALSE(trigger.pulled);
  EXPECT_LT(touch.shootingSlider->NormalizedValue(), 1);
  // Distance from the held point decides: 100 pixels aims but leaves the slider short of 1, while
  // 300 fills it and pulls the trigger.
  player.MouseMove(player.ToScreen({10, 3}) + Vec2(0, 300));
  EXPECT_TRUE(trigger.pulled);
  EXPECT_EQ(touch.shootingSlider->NormalizedValue(), 1);
  player.MouseUp(MouseButton::Right);
  player.Frames(2);
  EXPECT_FALSE(trigger.pulled);

  player.Press("F");
  player.Frames(3);
  EXPECT_TRUE(trigger.pulled);
  player.Release("F");
  player.Frames(2);
  EXPECT_FALSE(trigger.pulled);
  EXPECT_EQ(touch.GOtarget, &*gun);

  player.LetGo();
  player.Wait(2s);
  player.Grab(gun);
  player.Press("F");
  player.Wait(0.5s);
  EXPECT_TRUE(trigger.pulled) << "F went down before the fire button had slid in";
}

TEST_F(Hands, KeyActivatesAHeldOrPinnedMachine) {
  const Thing machine = Rested("Switch");
  for (bool pinned : {false, true}) {
    if (pinned) machine.Get<Properties>().Freeze();
    // The second pass starts from the state the first one left, so what counts is that E changes
    // it.
    const bool wasOn = machine.Get<Mechanic>().IsOn();
    player.Grab(machine);
    player.Wait(0.3s);
    player.Key("E");
    player.Wait(0.3s);
    player.LetGo();
    EXPECT_NE(machine.Get<Mechanic>().IsOn(), wasOn) << "pinned: " << pinned;
    player.Wait(1s);
  }
}

TEST_F(Hands, DoubleTapOrRightClickAsksForTheMenu) {
  const Thing crate = Rested("Crate");
  int asked = 0;
  touch.onContextMenu.Clear();
  touch.onContextMenu.Subscribe(*crate, [&](const auto& request) { asked += &request.target == &*crate; });

  player.Menu(crate);
  EXPECT_EQ(asked, 1) << "the very first pair of taps";
  for (int i = 0; i < 2; ++i) {
    // The wait comes before each tap, so the first one cannot pair with the last tap of Menu
    // either.
    player.Wait(0.6s);
    player.TapAt(crate);
  }
  EXPECT_EQ(asked, 1) << "taps too far apart";
  player.MouseDown(MouseButton::Right);
  player.MouseUp(MouseButton::Right);
  EXPECT_EQ(asked, 2);
}

TEST_F(Hands, BoxedThingsMoveAsOneWhilePaused) {
  const std::vector things{Rested("Crate", 8), Rested("Brick", 9), Rested("Barrel", 10)};
  const Thing outside = Rested("Crate", 13);
  player.Key("Space");
  player.Wait(1.2s);
  // The box spans x 7 to 11.5, which takes in the things at 8, 9 and 10 and leaves out the crate
  // at 13.
  Box({11.5f, 2.5f}, {7, -0.3f});
  ASSERT_EQ(touch.selectedObjects.size(), 3u);
  EXPECT_FLOAT_EQ(things[0].Get<SpriteRenderer>().color.a, 0.7f);

  std::vector<Vec2> goals;
  for (const Thing& thing : things) goals.push_back(thing.Position() + Vec2(1, 3));
  player.Drag(things[1], goals[1]);
  for (size_t i = 0; i < things.size(); ++i) {
    EXPECT_THAT(things[i].Position(), IsNear(goals[i].x, goals[i].y, 0.03f));
    EXPECT_EQ(things[i]->Parent(), nullptr);
  }
  EXPECT_LT(outside.Position().y, 0.6f);

  Box({14, 5}, {15, 6});
  EXPECT_TRUE(touch.selectedObjects.empty());
  EXPECT_FLOAT_EQ(things[0].Get<SpriteRenderer>().color.a, 1);
}

TEST_F(Hands, SnapKeepsADragToTheGridAndTheFloorStaysPut) {
  const Thing crate = Rested("Crate");
  player.Key("Space");
  player.Wait(1.2s);
  player.Tap("Snap");
  player.Drag(crate, {11.2f, 2.05f});
  // On quarter units, 11.2 goes up to 11.25 and 2.05 down to 2.
  EXPECT_THAT(crate.Position(), IsNear(11.25f, 2, 1e-4f));
  player.Grab({8, -0.2f});
  EXPECT_FALSE(touch.GOtarget);
}

TEST_F(Hands, ViewPansAndZoomsWithinItsLimits) {
  const Vec2 pixel{1200, 700};
  const auto dragBy = [&](MouseButton button, Vec2 offset) {
    player.MouseMove(pixel);
    player.MouseDown(button);
    player.MouseMove(pixel + offset);
    player.MouseUp(button);
  };
  // At size 5 the view is 10 units tall, and 108 pixels make one unit, so pulling left by 108
  // moves the view from x 10 to 11.
  dragBy(MouseButton::Left, {-108, 0});
  EXPECT_THAT(camera.Owner().Position(), IsNear(11, 3, 0.01f));
  player.Tap("Camera drag");
  // With Camera drag tapped the left button no longer pans, so x stays at 11 and only the middle
  // button moves y from 3 to 4.
  dragBy(MouseButton::Left, {-108, 0});
  dragBy(MouseButton::Middle, {0, -108});
  EXPECT_THAT(camera.Owner().Position(), IsNear(11, 4, 0.01f));

  player.MouseMove(pixel);
  const Vec2 anchor = camera.ScreenToWorld(pixel);
  player.Wheel(3);
  EXPECT_LT(camera.orthographicSize, 5);
  EXPECT_THAT(camera.ScreenToWorld(pixel), IsNear(anchor.x, anchor.y, 0.01f));
  player.Wheel(-100);
  EXPECT_EQ(camera.orthographicSize, touch.maxZoom);

  for (int i = 0; i < 12; ++i) player.Tap("Zoom out");
  EXPECT_EQ(camera.orthographicSize, 200);
}

TEST_F(Hands, TheWheelZoomsAsFarAsTheZoomSensitivityAsks) {
  SettingsData& settings = *GlobalSetting::Instance().settings;
  std::vector<float> sizes;
  for (const float sensitivity : {2.0f, 4.0f, 8.0f}) {
    settings.ZoomSensitivity = sensitivity;
    settings.GetVolume();
    // Each pass starts again from size 5, or the sizes could not be compared; a smaller one means
    // a stronger zoom.
    player.Look({10, 3}, 5);
    player.MouseMove({1200, 700});
    player.Wheel(1);
    sizes.push_back(camera.orthographicSize);
  }
  EXPECT_GT(sizes[0], sizes[1]);
  EXPECT_GT(sizes[1], sizes[2]);
  const float usualNotch = ZoomGesture{.point = {}, .notches = 1}.SizeFactor();
  EXPECT_FLOAT_EQ(sizes[1], 5 * usualNotch) << "the usual setting keeps the usual notch";
}

TEST_F(Hands, TheMagnifierEnlargesWhatIsHeldAtAnyZoom) {
  const Thing crate = Rested("Crate");
  player.Tap("Magnifier");
  for (const float size : {1.0f, 8.0f}) {
    player.Look(crate.Position(), size);
    player.Grab(crate);
    ASSERT_TRUE(touch.pointPreview->Owner().Active());
    const float pixelsPerUnit = Distance(player.ToScreen({0, 0}), player.ToScreen({0, 1}));
    // Pixels per unit inside the preview: its height over the units its camera shows, twice the
    // size. A preview 270 pixels tall at size 0.5 gives 270; against 108 in the main view that is
    // 2.5 times.
    const float magnified = touch.pointPreview->ScreenRect().Size().y / (2 * touch.pointCamera->orthographicSize);
    EXPECT_NEAR(magnified / pixelsPerUnit, 2.5f, 0.5f) << size;
    player.LetGo();
    player.Wait(0.6s);
    EXPECT_FALSE(touch.pointPreview->Owner().Active());
  }
}

TEST_F(Hands, TheMagnifierKeepsClearOfWhatIsHeldAndOfTheSwitches) {
  const Thing crate = Rested("Crate");
  player.Tap("Magnifier");
  player.Grab(crate);
  // In the top right corner there is room neither above the finger nor to its right.
  const Vec2 finger = ScreenSize() - Vec2(200, 150);
  player.Carry(camera.ScreenToWorld(finger));
  const Rect preview = touch.pointPreview->ScreenRect();
  EXPECT_FALSE(preview.Contains(finger));
  for (const VisibleControl& control : player.Controls()) {
    if (control.name == "Zoom in" || control.name == "Snap") {
      EXPECT_FALSE(preview.Overlaps(control.area)) << control.name;
    }
  }
  player.LetGo();
}

TEST_F(Hands, SpreadingTwoFingersZoomsIn) {
  player.Down(0, {10, 4});
  player.Down(1, {11, 4});
  player.Move(1, {13, 4}, 0.3s);
  EXPECT_LT(camera.orthographicSize, 4.9f);
}

TEST_F(Hands, FollowingAndShakingLeaveNothingBehind) {
  GlobalSetting::Instance().settings->CameraShake = true;
  touch.Shake(0.5f);
  player.Frames(5);
  EXPECT_GT(Distance(camera.Owner().Position(), {10, 3}), 0.2f);
  player.Wait(1.2s);
  EXPECT_THAT(camera.Owner().Position(), IsNear(10, 3, 0.001f));

  const Thing crate = Rested("Crate", 12);
  touch.follow = true;
  touch.followGO = *crate;
  player.Tap("Stop following");
  // The view has to reach the crate at x 12 while the tap is carried out, as there is no wait
  // before it.
  EXPECT_NEAR(camera.Owner().Position().x, 12, 0.05f);
  EXPECT_FALSE(touch.follow);
}

}  // namespace
}  // namespace kavit
