/*
 * Builds a cart, a hovering craft and single machines from catalogue parts and checks that they
 * work, three of the tests doing so again after a save and a load. Tests start paused, so parts
 * can be placed and joined before anything falls. The Expect helpers resume play when they begin
 * and pause it when they end, so they can run on both sides of a reload. Loading destroys what
 * stood there, so whatever is needed afterwards is looked up by name.
 */
#include "core/editing/attachment.h"
#include "core/objects_helper.h"
#include "machines/simple/motor_wheel.h"
#include "machines/simple/spray.h"
#include "play/editing.h"

namespace kavit {
namespace {

/// The cart and the craft are built with the mouse alone.
class Contraption : public Editing {
 protected:
  static Thing Named(std::string_view name) {
    for (const Thing& thing : Things())
      if (thing->name == name) return thing;
    throw CannotPlay("there is no " + std::string(name));
  }
  void QuarterTurnClockwise(const Thing& thing) {
    const Vec2 held = player.ToScreen(thing);
    player.Grab(thing);
    player.MouseDown(MouseButton::Right);
    // Between these two stops the direction from the thing to the pointer turns by 90 degrees.
    for (const Vec2 offset : {Vec2(100, 0), Vec2(0, -100)}) {
      player.MouseMove(held + offset);
      player.Wait(0.5s);
    }
    player.MouseUp(MouseButton::Right);
    player.LetGo();
  }
  void ExpectTheCartToDrive() {
    const Thing plank = Named("Plank"), lever = Named("Lever");
    player.Look({10, 3}, 5);
    TogglePause();
    // TogglePause waits 1.2 seconds after the key, long enough for the cart to roll off if the
    // motors ran without the lever.
    EXPECT_NEAR(plank.Position().x, 10, 0.1f) << "it waits for the lever";
    player.Drag(lever.Child("Handle")->TransformPoint({0, 0.5f}), lever.Position() + Vec2(0.3f, 0.4f), 0.2s);
    EXPECT_TRUE(player.WaitUntil([&] { return plank.Position().x > 40; }, 6s));
    EXPECT_NEAR(plank->Angle(), 0, 5);
    TogglePause();
  }
  void ExpectTheCraftToHover() {
    const Thing plank = Named("Plank");
    TogglePause();
    player.Wait(4s);
    plank.Get<Body>().AddAngularImpulse(20);
    player.Wait(4s);
    // The condition describes failure, so WaitUntil has to run out: for ten seconds the plank may
    // not once leave the heights 1.2 to 2.6 or lean by more than 3 degrees. One look at the end
    // could miss a swing.
    EXPECT_FALSE(player.WaitUntil(
        [&] {
          const float height = plank.Position().y;
          return height < 1.2f || height > 2.6f || std::abs(plank->Angle()) > 3;
        },
        10s))
        << plank.Position().y << " high, at " << plank->Angle();
    TogglePause();
  }
};

TEST_F(Contraption, ALeverDrivesACartAlsoAfterASave) {
  player.Spawn("Plank", {10, 0.91f});
  const Vec2 leverBase = player.Spawn("Lever", {10, 1.16f}).Position() + Vec2(0.15f, -0.1f);
  Join("Weld", leverBase, Vec2(10.4f, 0.91f));
  for (const float x : {9.25f, 10.75f}) {
    const Thing motor = player.Spawn("Motor wheel", {x, 0.35f});
    Join("Weld", motor, Vec2(x, 0.91f));
    Join("Wire", leverBase, motor.Position() + Vec2(0.25f, -0.1f));
  }
  // Puts the wire tool aside, or the drag on the lever's handle would draw a wire.
  player.Tap("Grab");
  // Saved before the first drive, so the loaded cart stands at x = 10 again, its lever not yet
  // thrown.
  ASSERT_TRUE(Saves().SaveScene());
  ExpectTheCartToDrive();
  Load(kAutoSaveName);
  ExpectTheCartToDrive();
}

TEST_F(Contraption, ACraftHoversLevelOnARangeFinderAlsoAfterASave) {
  const Thing finder = player.Spawn("Range finder", {10, 0.85f});
  QuarterTurnClockwise(finder);
  player.Spawn("Plank", {10, 1.2f});
  const Thing gyroscope = player.Spawn("Gyroscope", {10, 1.56f});
  Join("Weld", gyroscope, Vec2(10.4f, 1.2f));
  Join("Weld", finder, Vec2(9.6f, 1.2f));
  for (const float x : {9.2f, 10.8f}) {
    const Thing thruster = player.Spawn("Thruster", {x, 0.6f});
    Join("Weld", thruster, Vec2(x, 1.2f));
    Join("Wire", finder, thruster);
    // A wire from the range finder first asks which output it carries, and is made only by
    // Connect.
    player.Tap("dist");
    player.Tap("Connect");
  }
  player.Tap("Switch on");
  player.TapAt(gyroscope);
  player.TapAt(finder);
  player.Tap("Grab");
  ExpectTheCraftToHover();
  // The save is made in mid-air, where the helper paused the craft.
  RoundTrip();
  ExpectTheCraftToHover();
}

TEST_F(Contraption, MachinesComeBackAsTheyWereSetEvenFlipped) {
  const Thing piston = player.Spawn("Piston", {7, 0.37f}), timer = player.Spawn("Timer", {8, 0.3f}),
              lever = player.Spawn("Lever", {9, 0.17f}), button = player.Spawn("Push button", {10, 0.17f}),
              motor = player.Spawn("Motor wheel", {11, 0.35f}), gun = player.Spawn("Water gun", {13, 0.3f});
  lever.Child("Handle")->SetLocalAngle(-30);
  gun.Get<Spray>().effectName = "Acid";
  for (const Thing& thing : {piston, timer}) Do("Activate", thing);
  Do("Reverse", motor);
  Do("Release brake", motor);
  RunFor(2s);
  for (const Thing& thing : {piston, lever, button}) Do("Flip", thing.Position() - Vec2(0, 0.1f));

  // The first pass checks the machines as they were set, the second what the save kept of them.
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded);
    if (reloaded) RoundTrip();
    RunFor(0.1s);
    for (const char* name : {"Piston", "Timer", "Lever"}) EXPECT_TRUE(Named(name).Get<Mechanic>().IsOn()) << name;
    EXPECT_FALSE(Named("Push button").Get<Mechanic>().IsOn());
    EXPECT_NEAR(Named("Piston").Child("Ram")->LocalPosition().y, 0.6f, 0.02f);
    EXPECT_NEAR(Named("Push button").Child("Cap")->LocalPosition().y, 0.08f, 0.01f);
    EXPECT_EQ(Named("Motor wheel").Get<MotorWheel>().inputData[MotorWheel::Direction].value, 1);
    EXPECT_FALSE(Named("Motor wheel").Get<MotorWheel>().IsBraked());
    EXPECT_EQ(Named("Water gun").Get<Spray>().effectName, "Acid");
  }
}

TEST_F(Contraption, APushButtonOfAnySizeRestsUpUntilItIsPressed) {
  for (const float size : {1.0f, 3.0f, 6.0f}) {
    SCOPED_TRACE(size);
    RemoveThings();
    // The height grows with the size, from 0.2 for 1 to 1.2 for 6, to leave room below the button
    // once it is scaled up.
    const Thing button = player.Spawn("Push button", {10, 0.2f * size});
    Resize(button.Position(), size);
    RunFor(1s);
    // Local positions are in the button's own scale, so 0.08 holds for each size.
    EXPECT_NEAR(button.Child("Cap")->LocalPosition().y, 0.08f, 0.01f);
    EXPECT_FALSE(button.Get<Mechanic>().IsOn());

    const Thing cap = button.Child("Cap");
    TogglePause();
    player.Grab(cap);
    player.MouseMove(player.ToScreen(button.Position()));
    player.Wait(0.5s);
    EXPECT_TRUE(button.Get<Mechanic>().IsOn()) << cap->LocalPosition().y;
    player.LetGo();
    TogglePause();
  }
}

TEST_F(Contraption, AWaterJetSplashesOnTheFloorAndNotThroughIt) {
  const Thing gun = player.Spawn("Water gun", {10, 0.3f});
  ObjectsHelper::Activate(*gun);
  TogglePause();  // It settles with its nozzle down, so the jet meets the floor close by.
  const float lowest = LowestParticle(player, "Splashes", 90);
  EXPECT_LT(lowest, 0.5f) << "it splashes";
  EXPECT_GT(lowest, -0.1f);
}

TEST_F(Contraption, AThrusterThatWasAttachedFliesAgainOnceDetached) {
  const Thing crate = player.Spawn("Crate", {8, 0.33f}), thruster = player.Spawn("Thruster", {10, 0.35f});
  Attach(*thruster, *crate);
  // Nothing switches it on again after Detach. RunFor(0.1s) plays for about 1.3 seconds, as
  // TogglePause adds its own 1.2, which is time enough to rise from 0.35 past 2.
  thruster->Send(&IActive::Active);
  RunFor(0.1s);
  Detach(*thruster);
  RunFor(0.1s);
  EXPECT_GT(thruster.Position().y, 2);
}

}  // namespace
}  // namespace kavit
