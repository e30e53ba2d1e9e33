/*
 * Places small machines in a sandbox scene, works them and checks their outputs, bodies and
 * neighbours. The fixture's helpers put a thing down loose or frozen and switch it by message;
 * tests then let game time pass before they read any state, so the lengths of the waits are part
 * of what is checked. Loops over a facing of 1 and -1 repeat a scenario with the machine mirrored
 * and carry the facing into the expected signs. Machines from an earlier pass often stay in the
 * scene, so the places depend on the facing too.
 */
#include "content/things/machines/simple_machines.h"

#include "core/sandbox.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "machines/simple/gyroscope.h"
#include "machines/simple/motor_wheel.h"
#include "machines/simple/propeller.h"
#include "machines/simple/ranger.h"
#include "machines/simple/spray.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

class Machines : public Sandbox {
 protected:
  static Thing Put(const Template& thing, Vec2 position, float facing = 1) {
    return Instantiate(thing, {.position = position, .scale = Vec2(facing, 1)});
  }
  // Frozen, so that neither gravity nor the machine's own thrust shifts it while others are
  // measured against it.
  static Thing Pin(const Template& thing, Vec2 position, float facing = 1) {
    const Thing pinned = Put(thing, position, facing);
    pinned.Get<Properties>().Freeze();
    return pinned;
  }
  static void Activate(const Thing& thing) { thing->Send(&IActive::Active); }
  // Reads output 0 alone, and takes a positive value as on.
  static bool Sends(const Thing& thing) { return thing.Get<Mechanic>().outputData[0].value > 0; }
};

TEST_F(Machines, APushButtonIsOnOnlyUnderALoad) {
  const Thing button = Put(kPushButton, {5, 0.17f});
  // The wait has to run out: the button stays off for the whole second under nothing but its own
  // cap.
  EXPECT_FALSE(player.WaitUntil([&] { return Sends(button); }, 1s));
  const Thing crate = Put(kCrate, {5, 0.8f});
  player.Wait(1s);
  EXPECT_TRUE(Sends(button));
  crate->Destroy();
  player.Wait(0.5s);
  EXPECT_FALSE(Sends(button));

  player.Grab({5, 0.28f});
  player.Carry({5, 0.1f});
  EXPECT_TRUE(Sends(button)) << "pressed by hand";
}

TEST_F(Machines, ALeverStaysWhereItIsThrownWhicheverWayItFaces) {
  for (const float facing : {1.0f, -1.0f}) {
    // The first lever is not removed, so the second needs its own spot: x is 10 when facing right
    // and 6 when facing left.
    const Vec2 place(8 + 2 * facing, 0.17f);
    const Thing lever = Put(kLever, place, facing);
    // The handle leans back when off and forward when on. Facing right at x = 10 it is dragged
    // from 9.71 to 10.29; facing left at x = 6, from 6.29 to 5.71.
    const Vec2 off = place + Vec2(-0.29f * facing, 0.41f), on = place + Vec2(0.29f * facing, 0.41f);
    player.Wait(0.5s);
    EXPECT_FALSE(Sends(lever));
    player.Drag(off, on);
    player.Wait(1s);
    EXPECT_TRUE(Sends(lever)) << facing;
    player.Drag(on, off);
    player.Wait(1s);
    EXPECT_FALSE(Sends(lever)) << facing;
  }
}

TEST_F(Machines, AMachineGoesWithItsMovingPart) {
  for (const auto& [kind, part] :
       {std::pair(&kPushButton, "Cap"), {&kLever, "Handle"}, {&kMotorWheel, "Wheel"}, {&kPiston, "Ram"}}) {
    const Thing machine = Put(*kind, {5, 1});
    player.Wait(0.1s);
    ASSERT_TRUE(machine.Exists()) << part;
    // Losing the part must take the whole machine with it, which also frees the spot for the next
    // kind.
    machine.Child(part)->Destroy();
    player.Frames(3);
    EXPECT_FALSE(machine.Exists()) << part;
  }
}

TEST_F(Machines, AMotorWheelMirrorsReversesAndBrakes) {
  for (const float facing : {1.0f, -1.0f}) {
    const Thing mount = Pin(kMotorWheel, {8 + facing, 3}, facing);
    auto& motor = mount.Get<MotorWheel>();
    const Body& wheel = mount.Child("Wheel").Get<Body>();
    motor.inputData[MotorWheel::TopSpeed].value = 600;
    motor.Active();
    player.Wait(1s);
    // Counter-clockwise is positive, so a wheel that drives to the right turns at about -600.
    EXPECT_NEAR(wheel.AngularVelocity(), -600 * facing, 100);
    motor.Reverse();
    player.Wait(1s);
    EXPECT_NEAR(wheel.AngularVelocity(), 600 * facing, 100);

    // This Active switches the motor off. Without the brake the wheel must still coast at over 300
    // a second later, in the reversed direction; with it, the wheel must stand still.
    motor.SetBraked(false);
    motor.Active();
    player.Wait(1s);
    EXPECT_GT(wheel.AngularVelocity() * facing, 300);
    motor.SetBraked(true);
    player.Wait(1s);
    EXPECT_NEAR(wheel.AngularVelocity(), 0, 1);
  }
}

TEST_F(Machines, APistonLiftsALoadAndFallsSilentAtEachEnd) {
  const Thing piston = Put(kPiston, {5, 0.37f});
  const Thing crate = Put(kCrate, {5, 1.18f});
  const AudioSource& sound = piston.Get<AudioSource>();
  player.Wait(1s);
  const float low = crate.Position().y;
  // The first activation raises the ram by 0.58 and the second brings it back to 0. Either way the
  // sound plays at 0.5 s and has stopped by 2 s.
  for (const float lift : {0.58f, 0.0f}) {
    Activate(piston);
    player.Wait(0.5s);
    EXPECT_TRUE(sound.IsPlaying());
    player.Wait(1.5s);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_NEAR(crate.Position().y, low + lift, 0.03f);
  }
}

TEST_F(Machines, AGyroscopeTurnsByTheShorterWay) {
  const Thing casing = Put(kGyroscope, {5, 5});
  casing->SetAngle(350);
  casing.Get<Properties>().gravity = false;
  casing.Get<Gyroscope>().inputData[Gyroscope::Angle].value = 10;
  player.Frames(2);
  // The angles are compared as a difference: from 350 to 10 is +20 by the short way and -340 by
  // the long one.
  const float before = casing.Get<Body>().Rotation();
  Activate(casing);
  player.Wait(2s);
  EXPECT_NEAR(casing.Get<Body>().Rotation() - before, 20, 1);
}

TEST_F(Machines, ARotationLockBalancesOnACornerUntilItIsReleased) {
  const Thing lock = Put(kRotationLock, {5, 0.4f});
  lock->SetAngle(25);
  Activate(lock);
  player.Wait(2s);
  // A crate-like body tilted by 25 degrees would tip over, so holding the angle shows the lock at
  // work; once released it must fall flat.
  EXPECT_NEAR(lock->Angle(), 25, 0.1f);
  Activate(lock);
  player.Wait(2s);
  EXPECT_NEAR(lock->Angle(), 0, 1);
}

TEST_F(Machines, APropellerPullsTheWayItFaces) {
  for (const float facing : {1.0f, -1.0f}) {
    const Thing propeller = Put(kPropeller, {20 + facing, 10}, facing);
    Activate(propeller);
    player.Wait(0.5s);
    EXPECT_GT(propeller.Get<Body>().Velocity().x * facing, 5);
  }
}

TEST_F(Machines, APropellerCutsOnlyWhileItIsOn) {
  const Thing propeller = Pin(kPropeller, {20, 5});
  // Switched on and off again before the person comes, so that the blades still spin but the
  // machine is off. Spin alone must not hurt.
  Activate(propeller);
  player.Wait(1.2s);
  Activate(propeller);
  const Thing person = player.Spawn("Human", {10, 1.2f});
  HumanController& head = person.Part("Head");
  propeller->SetPosition(head.Owner().Position() + Vec2(-0.33f, 0.45f));
  player.Wait(0.1s);
  EXPECT_GT(propeller.Get<Propeller>().inputData[Propeller::Spin].value, 0) << "it is still winding down";
  const float whole = head.health;
  EXPECT_GT(whole, 95);

  Activate(propeller);
  // The cut may destroy the head, so the condition goes through a Ref and counts a head that is
  // gone as hurt.
  EXPECT_TRUE(player.WaitUntil([&, part = Ref(&head)] { return !part || part->health < whole - 20; }, 0.3s));
}

TEST_F(Machines, APulseCannonBlowsThingsAwayAndMustCharge) {
  for (const float facing : {1.0f, -1.0f}) {
    const float x = 50 + 2 * facing;
    const Thing cannon = Pin(kPulseCannon, {x, 0.3f}, facing);
    const Thing tyre = Put(kTyre, {x + 3 * facing, 0.33f});
    Activate(cannon);
    player.Wait(1s);
    // The tyre starts 3 from the cannon, so it must have been pushed at least as far again.
    EXPECT_GT((tyre.Position().x - x) * facing, 6);
    EXPECT_EQ(cannon.Get<Properties>().thisMaterial->burn, 0) << "its own wave spares it";
    player.Wait(4s);
  }

  const auto waves = [] { return std::ranges::count(CurrentScene().Roots(), "Pulse wave", &Object::name); };
  EXPECT_EQ(waves(), 0);
  const Thing cannon = Pin(kPulseCannon, {10, 20});
  // The input is held from the start. A tap at 1.9 s must leave the count at one, yet by 2.1 s
  // there are two without another tap: the cannon recharges in about two seconds, and a tap does
  // not hurry it.
  cannon.Get<Mechanic>().activationInput = 1;
  player.Wait(1.9s);
  Activate(cannon);
  EXPECT_EQ(waves(), 1);
  player.Wait(0.2s);
  EXPECT_EQ(waves(), 2);
}

TEST_F(Machines, ARangeFinderMeasuresOnlyWhileOnAndWithinItsReach) {
  const Thing finder = Pin(kRangeFinder, {10, 0.3f}, -1);
  Pin(kCrate, {7, 0.32f});
  auto& ranger = finder.Get<Ranger>();
  // The crate's near side is 2.38 away. A reach of 1 falls short and gives 0, a reach of 5 finds
  // it, and switching off brings the reading back to 0.
  for (const auto& [on, reach, expected] : {std::tuple(1, 1, 0.0f), {1, 5, 2.38f}, {0, 5, 0}}) {
    ranger.activationInput = float(on);
    ranger.inputData[Ranger::MaxDist].value = float(reach);
    player.Wait(0.1s);
    EXPECT_NEAR(ranger.outputData[Ranger::Dist].value, expected, 0.03f);
  }
}

TEST_F(Machines, AWaterGunPutsOutFireUntilItIsFilledWithSomethingElse) {
  const Thing gun = Pin(kWaterGun, {10, 0.6f}, -1);
  Properties& crate = Place(kCrate, {8, 0.33f});
  crate.Ignite();
  player.Wait(0.2s);
  ASSERT_TRUE(crate.isOnFire);
  Activate(gun);
  EXPECT_TRUE(player.WaitUntil([&] { return !crate.isOnFire; }, 1s));

  gun.Get<Spray>().effectName = "Ignite";
  // The gun is still spraying here, so the new effect has to replace the running one.
  gun.Get<Spray>().SetEffect();
  EXPECT_TRUE(player.WaitUntil([&] { return crate.isOnFire; }));
}

TEST_F(Machines, UnderWaterAWaterGunUsesItsOtherJetIfItHasOne) {
  const Thing gun = Pin(kWaterGun, {106, -2});
  Activate(gun);
  player.Wait(0.1s);
  EXPECT_TRUE(gun->Find("Under-water jet"));
  // Taken away in mid-spray: the gun must change to its ordinary jet without being switched again.
  gun.Get<Spray>().underWaterSprayEffect = nullptr;
  player.Wait(0.1s);
  EXPECT_TRUE(gun->Find("Water jet"));
}

TEST_F(Machines, ATimerTurnsOverLateByHandAndByWire) {
  const Thing timer = Put(kTimer, {5, 0.3f});
  // Brackets the delay: the output still has its old value after 1.8 s and has the new one after
  // 2.2 s.
  const auto expectLateChange = [&](bool to) {
    player.Wait(1.8s);
    EXPECT_NE(Sends(timer), to);
    player.Wait(0.4s);
    EXPECT_EQ(Sends(timer), to);
  };
  player.Frames(3);
  for (const bool on : {true, false}) {
    Activate(timer);
    expectLateChange(on);
  }

  auto& sender = Put(kSwitch, {6, 0.2f}).Get<Mechanic>();
  // Wires the switch's output 0 to the timer's input 0, so the same delay is expected from a
  // signal as from a touch.
  sender.connections = {std::make_shared<MechanicConnection>(0, timer.Get<Mechanic>(), 0, sender)};
  for (const bool on : {true, false}) {
    sender.Active();
    expectLateChange(on);
  }
}

}  // namespace
}  // namespace kavit
