/*
 * Tries the tools that join, turn and delete things, from the press of a button to what is left on
 * the scene. A joint leaves several traces at once: a record in the Properties of the thing where
 * the drag began, a physics joint, and a handle or line to see it by. Removing it has to clear
 * them all, which ExpectNothingLeftOn checks. Play is running when a test starts, unlike in
 * Editing, so tests that build in the air or stack things pause first. TogglePause flips whatever
 * state there is, so its calls have to be counted.
 */
#include "core/body/properties.h"
#include "engine/audio/mixer.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/layout/rect_transform.h"
#include "input/joints/constraint_controller.h"
#include "input/joints/constraint_remover.h"
#include "input/joints/views/joint_handles.h"
#include "input/joints/views/line_views.h"
#include "machines/wiring/mechanic.h"
#include "play/play.h"

namespace kavit {
namespace {

class JointTool : public Play {
 protected:
  JointTool() { player.Look({10, 3}, 5); }

  void TogglePause() {
    player.Key("Space");
    player.Wait(1.2s);
  }
  /// The breakable kinds but the first wait in the drawer that it brings.
  void Choose(std::string_view tool) {
    // A tool in sight takes one tap. "Breakable weld" in a closed drawer takes three: the rope
    // brings the drawer's button, the button opens the drawer, and the last tap replaces the rope.
    if (!player.CanTap(tool)) {
      player.Tap("Breakable rope");
      player.Tap("Breakable kinds");
    }
    player.Tap(tool);
  }
  void Join(std::string_view tool, const Spot& from, const Spot& to) {
    Choose(tool);
    player.Drag(from, to, 0.1s);
  }
  static bool Uses(JointKind kind) { return Service<ConstraintController>().Uses(kind); }
  // A reference to the thing's own list, so a later look shows what has changed since.
  static std::vector<Constraint>& Records(const Thing& thing) { return thing.Get<Properties>().constraints; }
  void ExpectNothingLeftOn(const Thing& thing) {
    // Joints and handles need not vanish in the frame of the request, so a few frames pass before
    // the look.
    player.Frames(3);
    EXPECT_TRUE(Records(thing).empty());
    EXPECT_FALSE(thing->Get<Joint>());
    EXPECT_FALSE(thing->GetInChildren<JointHandle>());
  }
};

// One row of the table below: the label of the tool's button, the kind that must be recorded, and
// whether a strong pull may break it.
struct Kind {
  const char* tool;
  JointKind kind;
  bool breaks;
};

class EachJoint : public JointTool, public testing::WithParamInterface<Kind> {
 protected:
  /// Hangs the thing from the world, which is heard through a pause.
  void Hang() {
    const auto clicking = [] {
      return std::ranges::any_of(Service<Mixer>().Playing(),
                                 [](const std::string& clip) { return clip.ends_with("join"); });
    };
    // A pin goes where it is put, so its drag has no length. The others end 1.5 above the crate,
    // at (10, 4.5).
    Join(GetParam().tool, thing, thing.Position() + Vec2(0, IsPin(GetParam().kind) ? 0 : 1.5f));
    ASSERT_EQ(Records(thing).size(), 1u);
    EXPECT_EQ(Records(thing)[0].constraintId, GetParam().kind);
    EXPECT_TRUE(clicking());
    player.Wait(0.5s);
    EXPECT_FALSE(clicking()) << "It is held by the pause";
  }

  // The comma makes the pause come first, so the crate stays in the air at (10, 3) until a test
  // hangs it up.
  const Thing thing = (TogglePause(), player.Spawn("Crate", {10, 3}));
};

TEST_P(EachJoint, IsUndoneAndDeletedWithoutItsThing) {
  Hang();
  player.Key("Ctrl+Z");
  ExpectNothingLeftOn(thing);

  player.Wait(1s);  // Or the next press would make a double tap.
  Hang();
  player.Tap("Delete");
  // The tap goes to the handle's collider and not to the crate, which must outlive its joint.
  player.TapAt(*thing.Get<JointHandle>().coll);
  ExpectNothingLeftOn(thing);
}

TEST_P(EachJoint, HoldsAndOnlyBreaksIfItShould) {
  Hang();
  TogglePause();
  player.Wait(1s);
  // Play has run for over two seconds by now, and a crate that nothing held would be on the floor.
  EXPECT_THAT(thing.Position(), IsNear(10, 3, 0.1f));

  Body& body = thing.Get<Body>();
  body.SetMass(100);
  // About twenty times the weight of the crate, which is some 980 at a mass of 100.
  body.AddForce({0, -20000});
  player.Frames(3);
  // For a breakable kind the test ends here, with record, joint and handle gone. The others must
  // still have their record.
  if (GetParam().breaks) return ExpectNothingLeftOn(thing);
  EXPECT_EQ(Records(thing).size(), 1u);
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, EachJoint,
                         testing::ValuesIn(std::vector<Kind>{
                             {"Rope", JointKind::Rope, false},
                             {"Breakable rope", JointKind::BreakableRope, true},
                             {"Rod", JointKind::Rod, false},
                             {"Breakable rod", JointKind::BreakableRod, true},
                             {"Weld", JointKind::Weld, false},
                             {"Breakable weld", JointKind::BreakableWeld, true},
                             {"Spring", JointKind::Spring, false},
                             {"Pin", JointKind::Pin, false},
                             {"Breakable pin", JointKind::BreakablePin, true},
                             {"Elastic", JointKind::Elastic, false},
                         }),
                         [](const auto& info) {
                           std::string name = info.param.tool;
                           // Test names may hold only letters, digits and underscores, so
                           // "Breakable rope" becomes "Breakable_rope".
                           std::ranges::replace(name, ' ', '_');
                           return name;
                         });

TEST_F(JointTool, ADragThatBeginsOnTheWordsOfTheToolsHintJoinsWhatLiesBelowThem) {
  const Thing crate = player.Spawn("Crate", {10, 0.5f});
  player.Wait(1s);
  Choose("Rope");
  player.Wait(0.5s);
  const Rect hint = CurrentScene().Find("Put the tool away")->Parent()->Require<RectTransform>().ScreenRect();
  // A third of the way across the hint is on its words, away from the button that puts the tool
  // away.
  const Vec2 onWords{hint.min.x + hint.Size().x / 3, hint.Center().y};
  const Camera& camera = *Camera::Main();
  // Moves the view by the distance from the spot under the words to the crate, which brings the
  // crate under them. With the view at (10, 3), the words over (6, 1) and the crate at (10, 0.5),
  // it goes to (14, 2.5). The zoom has to stay at 5, or the spot would shift.
  player.Look(Vec2(camera.Owner().Position()) + crate.Position() - camera.ScreenToWorld(onWords), 5);

  player.MouseMove(onWords);
  player.MouseDown(MouseButton::Left);
  player.MouseMove(onWords + Vec2(120, 200));
  player.Wait(0.2s);
  player.MouseUp(MouseButton::Left);
  EXPECT_EQ(Records(crate).size(), 1u);
}

TEST_F(JointTool, BreakableKindsWaitInADrawerThatComesWithThemAndChoosesOnPress) {
  EXPECT_FALSE(player.CanTap("Breakable kinds"));
  player.Tap("Breakable rope");
  ASSERT_TRUE(player.CanTap("Breakable kinds"));
  EXPECT_FALSE(player.CanTap("Breakable weld"));

  player.Tap("Breakable kinds");
  // Pressed without letting go, to show that the kind is chosen on the press and not on the
  // release.
  player.Press("Breakable weld");
  EXPECT_TRUE(Uses(JointKind::BreakableWeld));
  player.Release("Breakable weld");
  player.Wait(1s);
  EXPECT_FALSE(player.CanTap("Breakable weld")) << "the drawer closes once a kind is chosen";
  EXPECT_TRUE(player.CanTap("Breakable kinds"));

  player.Tap("Breakable kinds");
  player.Tap("Rod");
  player.Wait(1s);
  EXPECT_TRUE(Uses(JointKind::Rod));
  EXPECT_FALSE(player.CanTap("Breakable weld"));
  EXPECT_FALSE(player.CanTap("Breakable kinds"));
}

TEST_F(JointTool, TheFireButtonsOfTheHandGoWithAChangeOfTool) {
  const Thing pistol = player.Spawn("Pistol", {10, 1});
  player.Wait(1s);
  // This finger stays down to the end, so the button goes because of the new tool and not because
  // the pistol was let go.
  player.Down(0, pistol);
  player.Wait(0.5s);
  ASSERT_TRUE(player.CanTap("Fire"));
  player.Tap("Breakable rope");  // With a second finger.
  player.Wait(1s);
  EXPECT_FALSE(player.CanTap("Fire"));
  player.Up(0);
}

TEST_F(JointTool, RopeSagsIsRemeasuredWhilePausedAndGoesWithItsOtherEnd) {
  const Thing left = player.Spawn("Crate", {8, 0.4f}), right = player.Spawn("Crate", {11, 0.4f});
  player.Wait(1s);
  Join("Rope", left, right);
  // A reference to the line's own points, so the check after the drag reads the rope as it is
  // drawn then.
  const auto& points = left.Get<RopeRender>().linerenderer->points;
  player.Tap("Grab");
  player.Drag(right, {9.8f, 0.4f}, 1s);
  // The ends are now 1.8 apart on a rope made for 3, so its middle must hang well below the crates
  // at 0.4.
  EXPECT_LT(points[points.size() / 2].y, -0.5f);

  TogglePause();
  player.Drag(right, {13, right.Position().y});
  TogglePause();
  EXPECT_NEAR(right.Position().x, 13, 0.05f);
  // The crates stand at 8 and 13, so the length was taken anew. At its old length of 3 the rope
  // would have pulled the right one back once play went on.
  EXPECT_NEAR(Records(left)[0].distance, 5, 0.1f);

  player.Tap("Delete");
  // The record is on the left crate, where the drag began, yet deleting the right one has to clear
  // it.
  player.TapAt(right);
  EXPECT_FALSE(right.Exists());
  ExpectNothingLeftOn(left);
}

TEST_F(JointTool, WireCarriesTheSwitchUntilItIsUndone) {
  const Thing lever = player.Spawn("Switch", {8, 0.4f}), thruster = player.Spawn("Thruster", {11, 0.4f});
  const Thing crate = player.Spawn("Crate", {13, 0.4f});
  player.Wait(1s);
  // Keeps the thruster in its place when the switch starts it.
  thruster.Get<Properties>().Freeze();
  Join("Wire", lever, crate);
  EXPECT_TRUE(Records(lever).empty());
  Join("Wire", lever, thruster);
  player.Tap("Switch on");
  player.TapAt(lever);
  player.Wait(0.3s);
  EXPECT_TRUE(thruster.Get<Mechanic>().IsOn());

  const LineRenderer& line = *lever.Get<ActivationRope>().linerenderer;
  // The button goes through three views. The first two taps leave the wire hidden and the third
  // shows it again.
  for (bool shown : {false, false, true}) {
    player.Tap("Joint view");
    EXPECT_EQ(line.Enabled(), shown);
  }
  player.Key("Ctrl+Z");
  player.Frames(3);
  EXPECT_TRUE(Records(lever).empty());
  // The connection is held apart from the record; if it stayed, the switch would go on working
  // without a wire.
  EXPECT_TRUE(lever.Get<Mechanic>().connections.empty());
}

TEST_F(JointTool, AWireThatAsksForItsOutputClicksOnlyOnceConnected) {
  const auto clicking = [] {
    return std::ranges::any_of(Service<Mixer>().Playing(),
                               [](const std::string& clip) { return clip.ends_with("join"); });
  };
  const Thing finder = player.Spawn("Range finder", {8, 0.4f}), thruster = player.Spawn("Thruster", {11, 0.4f});
  player.Wait(1s);
  Join("Wire", finder, thruster);
  player.Frames(2);
  EXPECT_FALSE(clicking()) << "the dialog is open";
  player.Tap("Cancel");
  player.Wait(0.5s);
  EXPECT_FALSE(clicking());

  Join("Wire", finder, thruster);
  player.Tap("Connect");
  player.Frames(2);
  EXPECT_TRUE(clicking());
  // Exactly one, so the cancelled attempt left no connection behind.
  EXPECT_THAT(finder.Get<Mechanic>().connections, testing::SizeIs(1));
}

TEST_F(JointTool, AWireLightsUpAndStartsFromMachinesAlone) {
  const Thing lever = player.Spawn("Switch", {8, 0.4f}), thruster = player.Spawn("Thruster", {10, 0.4f});
  const Thing crate = player.Spawn("Crate", {12, 0.4f});
  player.Wait(1s);
  const Color crateColor = crate.Get<SpriteRenderer>().color, thrusterColor = thruster.Get<SpriteRenderer>().color;
  const auto tinted = [&](const Thing& thing) {
    // The thing is told by its address, so the lambda must be given these very variables. A copy
    // of the crate would be compared with the thruster's colour.
    return thing.Get<SpriteRenderer>().color != (&thing == &crate ? crateColor : thrusterColor);
  };
  player.Tap("Wire");
  player.Down(0, lever);
  player.Move(0, crate, 0.1s);
  EXPECT_FALSE(tinted(crate));
  player.Move(0, thruster, 0.1s);
  EXPECT_TRUE(tinted(thruster));
  player.Up(0);
  player.Frames(2);
  EXPECT_FALSE(tinted(thruster));

  // A drag from the crate must not start at all: no preview appears, and even a machine at its end
  // stays untinted.
  player.Down(0, crate);
  player.Frames(2);
  EXPECT_FALSE(CurrentScene().FindFirst<RopePreviewRender>());
  player.Move(0, thruster, 0.1s);
  EXPECT_FALSE(tinted(thruster));
  player.Up(0);
  ExpectNothingLeftOn(crate);
}

TEST_F(JointTool, MetalOutweighsWoodOnAPinnedPlank) {
  TogglePause();
  const Thing plank = player.Spawn("Plank", {10, 1});
  // Both loads stand equally far from the pin in the middle, so only their weight can tip the
  // plank.
  const float reach = plank.Get<SpriteRenderer>().Bounds().Width() * 0.35f;
  player.Spawn("Crate", {10 - reach, 1.45f});
  player.Spawn("Metal cube", {10 + reach, 1.45f});
  player.Tap("Pin");
  player.TapAt(plank);
  TogglePause();
  EXPECT_TRUE(player.WaitUntil([&] { return std::abs(plank->Angle()) > 15; }));
  // Negative angles turn clockwise, so the right end went down, the one with the metal.
  EXPECT_LT(plank->Angle(), 0);
  EXPECT_THAT(plank.Position(), IsNear(10, 1, 0.05f));
}

TEST_F(JointTool, AWeldedThingFollowsABriskDragButIsStoppedWhenFlung) {
  const Thing crate = player.Spawn("Crate", {10, 0.4f}), brick = player.Spawn("Brick", {11, 0.2f});
  player.Wait(1s);
  player.Tap("Weld");
  player.Drag(crate, brick);
  player.Tap("Grab");

  // Without a limit it would be some 8 metres up after 0.2 seconds.
  crate.Get<Body>().SetVelocity({0, 40});
  player.Wait(0.2s);
  EXPECT_LT(crate.Position().y, 1);

  player.Wait(2s);
  player.Grab(crate);
  // The pointer covers about 3.3 metres in 0.05 seconds, faster than the fling above, and still
  // the crate has to arrive.
  player.Carry({12, 3}, 0.05s);
  player.Wait(0.5s);
  EXPECT_THAT(crate.Position(), IsNear(12, 3, 0.1f));
  player.LetGo();
}

TEST_F(JointTool, AbandonedGestureLeavesNoPreviewOrTint) {
  const Thing crate = player.Spawn("Crate", {10, 0.4f});
  player.Wait(1s);
  // A colour of its own, so that putting back a default colour instead of the crate's would be
  // noticed.
  const Color paint = crate.Get<SpriteRenderer>().color = {1, 0.5f, 0.5f, 1};
  const std::function<void()> interruptions[] = {
      [&] { player.Send(input_event::FocusChange{false}), player.Send(input_event::FocusChange{true}); },
      [&] { Service<ConstraintController>().Deactivate(); },
  };
  for (const auto& interrupt : interruptions) {
    player.Tap("Rope");
    player.Down(0, crate);
    ASSERT_TRUE(CurrentScene().FindFirst<RopePreviewRender>());
    ASSERT_NE(crate.Get<SpriteRenderer>().color, paint);
    // The finger is still down: preview and tint have to go now, and lifting it later must not
    // make a joint.
    interrupt();
    player.Frames(2);
    EXPECT_FALSE(CurrentScene().FindFirst<RopePreviewRender>());
    EXPECT_EQ(crate.Get<SpriteRenderer>().color, paint);
    player.Up(0);
    ExpectNothingLeftOn(crate);
  }
}

TEST_F(JointTool, DeleteSparesWhatIsJustDraggedOutOfTheMenu) {
  // Chosen before the spawn, so the drag that brings the crate out of the menu also ends with this
  // tool in hand.
  player.Tap("Delete");
  const Thing crate = player.Spawn("Crate", {10, 0.4f});
  player.Frames(3);
  EXPECT_TRUE(crate.Exists());
}

TEST_F(JointTool, RotationBallFloatsAndTurnsItsThingUntilTheToolIsPutAway) {
  const Thing crate = player.Spawn("Crate", {10, 0.4f});
  player.Wait(1s);
  player.Tap("Rotate");
  player.Drag(crate, {10, 3});
  player.Wait(1s);
  // The ball is one metre to the crate's right. Taking it from there to a place straight above
  // makes a quarter turn to the left, hence the 90 degrees below.
  player.MouseMove(player.ToScreen(crate.Position() + crate->Right()));
  player.MouseDown(MouseButton::Left);
  player.Carry({10, 4.5f});
  player.LetGo();
  EXPECT_NEAR(WrapAngle(crate->Angle()), 90, 3);
  EXPECT_THAT(crate.Position(), IsNear(10, 3, 0.1f));

  player.Tap("Put the tool away");
  player.Wait(2s);
  EXPECT_LT(crate.Position().y, 0.6f);
}

TEST_F(JointTool, RebuiltRopeKeepsItsLengthAndABoundedLine) {
  const Thing crate = player.Spawn("Crate", {10, 0.4f});
  // Made without a drag, to give the rope a length of 5000 while its ends are less than two metres
  // apart. The joint must keep that length, but the line stops at its greatest number of points.
  Object* view = Service<ConstraintController>().AddConstraint({.kind = JointKind::BreakableRope,
                                                                .first = *crate,
                                                                .endPoint = {0, 1},
                                                                .positionAddition = {10, 1},
                                                                .distance = 5000});
  RopeRender& rope = view->Require<RopeRender>();
  rope.tiling = true;
  player.Frames(4);
  EXPECT_EQ(crate.Get<DistanceJoint>().Distance(), 5000);
  // The far end is positionAddition plus endPoint, (10, 1) + (0, 1).
  EXPECT_THAT(rope.linerenderer->points.back(), IsNear(10, 2, 0.001f));
  EXPECT_EQ(rope.linerenderer->points.size(), size_t(RopeRender::kMaximumPointsCount));
}

}  // namespace
}  // namespace kavit
