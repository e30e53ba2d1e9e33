/*
 * Checks add-on components and moving parts by placing them in the play scene, letting game time
 * pass and reading positions, joints and flags. The tests look at outcomes within a tolerance
 * where physics is involved, and exactly where something is counted or removed.
 */
#include "core/body/add_ons.h"

#include "content/things/machines/airfoils.h"
#include "content/things/melee/blades.h"
#include "core/body/flight.h"
#include "core/sandbox.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace kavit {
namespace {

using AddOns = Sandbox;

// Stands in as a target for the timers, and records how often it was activated.
struct ActivationCounter : Component, IActive {
  void Active() override { ++count; }
  int count = 0;
};

TEST_F(AddOns, LiftGrowsWithSpeedUpToItsLimit) {
  for (const auto& [speed, lift] : {std::pair{2.0f, 80.0f}, {-3.0f, 200.0f}}) {
    Object& wing = CurrentScene().Create();
    auto& body = wing.Add<Body>();
    body.SetGravityScale(0);
    body.SetVelocity({speed, 0});
    wing.Add<Aerodynamic>();
    // With gravity off, the first vertical speed seen comes from a single step of lift: 80 times
    // the step for a speed of 2. A speed of -3 must lift upwards too.
    player.WaitUntil([&] { return body.Velocity().y != 0; });
    EXPECT_NEAR(body.Velocity().y, lift * Time::kStep, 1e-3f);
  }
}

TEST_F(AddOns, AThrownWingGlidesAndAnArrowFliesPointFirst) {
  Body &wing = *Place(kWing, {10, 10}).rb, &arrow = *Place(kArrow, {30, 20}).rb;
  // Mirrored, the arrow points left at rotation 0, which is why 180 is added before comparing it
  // with its flight direction.
  arrow.Owner().SetLocalScale({-1, 1});
  wing.SetVelocity({8, 0});
  arrow.SetVelocity({-12, 0});
  player.Wait(1.2s);
  // Free fall for 1.2 s covers about 0.5 * 9.81 * 1.44 = 7.1, from 10 down to 3.
  EXPECT_GT(wing.Position().y, 7) << "a stone would be at 3";
  EXPECT_NEAR(DeltaAngle(arrow.Rotation() + 180, AngleOf(arrow.Velocity())), 0, 15);
}

TEST_F(AddOns, ARotorTurnsThroughWhatIsPinned) {
  const Thing rotor = Place(kRotor, {20, 0.6f}).Owner();
  Place(kMetalCube, {20.8f, 0.4f}).Freeze();
  player.Wait(6s);
  // One full clockwise turn, counted on past -180 rather than wrapped.
  EXPECT_NEAR(rotor.Child("Paddle").Get<Body>().Rotation(), -360, 15);
  EXPECT_NEAR(rotor.Position().x, 20, 0.1f);
}

TEST_F(AddOns, StickyHoldsOnlyOnceActivatedAndNeverToTheGround) {
  const auto sticks = [&](float x, bool activated) {
    Object& brick = Place(kBrick, {x, 1.5f}).Owner();
    brick.Add<Sticky>().activated = activated;
    player.Wait(1s);
    return brick.Get<FixedJoint>() != nullptr;
  };
  // The bricks at 10 and 15 land on these cubes; the one at 20 meets just the ground.
  Place(kMetalCube, {10, 0.4f});
  Place(kMetalCube, {15, 0.4f});
  EXPECT_FALSE(sticks(10, false));
  EXPECT_TRUE(sticks(15, true));
  EXPECT_FALSE(sticks(20, true));
}

TEST_F(AddOns, TimersActAfterTheirDelay) {
  Object &target = CurrentScene().Create(), &timer = CurrentScene().Create();
  auto& counter = target.Add<ActivationCounter>();
  auto& delayed = timer.Add<DelayActivate>();
  delayed.obj = target;
  delayed.delay = 1;
  delayed.repeat = true;
  auto& disabler = timer.Add<AutoComponentDisabler>();
  disabler.component = counter;
  player.Wait(2.5s);
  // A repeating delay of 1 s fires at about 1 s and 2 s, and not again before 2.5 s.
  EXPECT_EQ(counter.count, 2);
  EXPECT_FALSE(counter.Enabled());
  disabler.SetEnabled(false);
  EXPECT_TRUE(counter.Enabled());
}

TEST_F(AddOns, DebrisAndEmptyHoldersRemoveThemselves) {
  const Thing debris = CurrentScene().Create(), holder = CurrentScene().Create();
  debris->Add<FakePhysic>();
  Object& brick = Instantiate(kBrick, {.parent = &*holder, .position = Vec2(10, 1)});
  holder->Add<RemoveWithNoChildren>();
  player.Wait(0.2s);
  EXPECT_GT(debris->Position().y, 2);
  EXPECT_TRUE(holder.Exists());
  // The brick is switched off, not destroyed: an inactive child does not keep its holder alive.
  brick.SetActive(false);
  player.Wait(2s);
  EXPECT_FALSE(debris.Exists());
  EXPECT_FALSE(holder.Exists());
}

}  // namespace
}  // namespace kavit
