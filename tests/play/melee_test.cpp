/*
 * Plays the hand weapons and the bear trap against figures, crates, metal and pillows, and checks
 * what sticks, what wounds and what lets go again. Weapons are either carried by the player, as in
 * a real game, or started with a set velocity where the speed of the hit matters. A blade's state
 * is read from its hitObjects, which must fill on a stab and empty once the blade is drawn out or
 * its target is gone. Targets are often frozen in the air, so that neither gravity nor the blow
 * moves them.
 */
#include "content/things/melee/blades.h"
#include "content/things/melee/melee_weapons.h"
#include "core/sandbox.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "machines/melee/blade_script.h"
#include "machines/melee/circular_saw.h"
#include "machines/melee/trap.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

using namespace testing;

// Ways to set up a fight. Throw and Pinned place things directly from their templates, while
// StandingPerson spawns through the player and waits a second for the figure to settle on its
// feet.
class Melee : public Sandbox {
 protected:
  // A facing of -1 mirrors the thing through its horizontal scale, so that a weapon flying to the
  // left can still lead with its point.
  static Thing Throw(const Template& thing, Vec2 from, Vec2 velocity, float facing = 1) {
    Object& thrown = Instantiate(thing, {.position = from, .scale = Vec2(facing, 1)});
    thrown.Require<Body>().SetVelocity(velocity);
    return thrown;
  }
  static Thing Pinned(const Template& thing, Vec2 position) {
    Properties& placed = Place(thing, position);
    placed.Freeze();
    return placed.Owner();
  }
  Thing StandingPerson(float x) {
    const Thing person = player.Spawn("Human", {x, 1.1f});
    player.Wait(1s);
    return person;
  }
  // Sums the loss over the parts of the body, so the result can pass 100: two parts at 60 and 30
  // give 40 + 70 = 110.
  static float HealthLost(const Thing& person) {
    float lost = 0;
    person->ForEachInChildren<HumanController>([&](HumanController& part) { lost += 100 - part.health; });
    return lost;
  }
};

TEST_F(Melee, ASwordSticksAndCanBeDrawnOut) {
  const Thing person = StandingPerson(10);
  const float height = person.Child("MiddleBody").Position().y;
  const Thing sword = player.Spawn("Sword", {8, 0.2f});
  const auto& blade = sword.Get<BladeScript>();
  player.Wait(0.5s);
  player.Grab(sword);
  player.Carry({8, height});
  // Covers 2.1 units in 0.4 s, a thrust of about 5 units a second.
  player.Carry({10.1f, height}, 0.4s);
  player.Wait(0.2s);
  ASSERT_THAT(blade.hitObjects, Not(IsEmpty()));
  const auto& stabbed = *blade.hitObjects.front().rigBody->Get<HumanController>();
  EXPECT_GT(stabbed.woundCount, 0);
  EXPECT_LT(stabbed.health, 60) << "sliding in wounds it further";
  player.LetGo();
  player.Wait(2s);
  ASSERT_THAT(blade.hitObjects, Not(IsEmpty()));

  // Takes hold half a unit behind the sword's origin, along its own x axis, and then pulls it back
  // three units against the direction of the blade.
  player.Grab(sword->TransformPoint({-0.5f, 0}));
  player.Carry(sword.Position() - 3.0f * blade.Axis() + Vec2(0, 0.5f), 0.6s);
  player.Wait(0.5s);
  // Drawing the sword out has to undo all that the stab set up: the entry in the list, the joint
  // that it slid on and the collider pairs.
  EXPECT_THAT(blade.hitObjects, IsEmpty());
  EXPECT_FALSE(sword->Get<SliderJoint>());
  EXPECT_THAT(sword.Get<Properties>().collidersPairs, IsEmpty());
}

TEST_F(Melee, AThrownBladeSinksInAtAnySpeedFromEitherSide) {
  for (const Template* weapon : {&kKnife, &kSword, &kSpear, &kArrow}) {
    for (const float speed : {4.0f, -7.0f, 12.0f, -40.0f}) {
      SCOPED_TRACE(weapon->name + " at " + std::to_string(speed));
      const Thing crate = Pinned(kCrate, {20, 5});
      // Without this the faster throws could smash the crate instead of sticking in it.
      crate.Get<BreakableBase>().SetBreakable(false);
      const float reach = Prototype(*weapon).Require<BladeScript>().hitPos->LocalPosition().x;
      // Puts the tip 0.7 units from the middle of the crate on the side it comes from. At speed -7
      // the weapon is mirrored, starts at 20 + reach + 0.7, and its tip is at 20.7.
      const Thing thrown = Throw(*weapon, {20 - Sign(speed) * (reach + 0.7f), 5}, {speed, 0}, Sign(speed));
      player.Wait(1s);
      const auto& blade = thrown.Get<BladeScript>();
      EXPECT_EQ(blade.hitObjects.size(), 1u);
      // Multiplying by the sign lets one check serve both directions: the tip must get past 19.75
      // when flying right and below 20.25 when flying left.
      EXPECT_GT((blade.hitPos->Position().x - 20) * Sign(speed), -0.25f) << "only the tip went in";

      // A blade must also come free when its target vanishes, and drop the joint that held it
      // there.
      crate->Destroy();
      player.Wait(0.1s);
      EXPECT_THAT(blade.hitObjects, IsEmpty());
      EXPECT_FALSE(thrown->Get<Joint>());
      thrown->Destroy();
    }
  }
}

TEST_F(Melee, OnlyThePointGoesInAndOnlyIntoSoftThings) {
  // The offset and velocity are relative to a block at (20, 5). The second knife flies left
  // without being mirrored, so its back end arrives first, and the third falls flat on its side.
  // Both must fail on the same crate that an axe sinks into.
  const struct {
    const Template &weapon, &target;
    Vec2 from, velocity;
    bool sticks;
  } cases[] = {
      {kKnife, kMetalCube, {-1, 0}, {8, 0}, false}, {kKnife, kCrate, {1, 0}, {-8, 0}, false},
      {kKnife, kCrate, {0, 1}, {0, -3}, false},     {kAxe, kCrate, {-0.3f, 1}, {0, -5}, true},
      {kKnife, kPillow, {-1, 0}, {8, 0}, true},
  };
  for (const auto& [weapon, target, from, velocity, sticks] : cases) {
    const Thing block = Pinned(target, {20, 5}), thrown = Throw(weapon, Vec2(20, 5) + from, velocity);
    player.Wait(0.4s);
    // The flag is compared with the count as 0 or 1, so a weapon that sticks must have hit exactly
    // one thing.
    EXPECT_EQ(thrown.Get<BladeScript>().hitObjects.size(), sticks) << weapon.name << " into " << target.name;
    block->Destroy();
    thrown->Destroy();
  }
}

TEST_F(Melee, AKnifeGoesThroughASuitButNotThroughArmour) {
  float x = 0;
  for (const auto& [clothes, wounds] : {std::pair{"Suit", true}, {"Body armour", false}}) {
    // The first figure stands at 15 and the second at 30, since the first is not removed and must
    // stay out of the way.
    const Thing person = StandingPerson(x += 15);
    const HumanController& chest = person.Part("UpperBody");
    player.Spawn(clothes, chest.Owner().Position());
    player.Wait(1s);
    // If the clothes were not put on, the throw below would say nothing about them.
    ASSERT_THAT(chest.clothesIds, Not(IsEmpty()));
    const Thing knife = Throw(kKnife, chest.Owner().Position() - Vec2(0.7f, 0), {6, 0});
    player.Wait(0.3s);
    EXPECT_EQ(chest.woundCount > 0, wounds) << clothes;
    // Only the chest is covered: where the arms hang in the way, the point may go into them.
    const auto& hits = knife.Get<BladeScript>().hitObjects;
    const bool inChest = std::ranges::any_of(
        hits, [&](const BladeScript::HitObject& hit) { return hit.rigBody->Get<HumanController>() == &chest; });
    EXPECT_EQ(inChest, wounds) << clothes;
  }
}

TEST_F(Melee, WhatFallsOntoAPointIsImpaled) {
  const Thing spear = Pinned(kSpear, {20, 1.1f});
  // Turned by 90 degrees, the spear points straight up, and the pillow falls onto it from above.
  spear->SetAngle(90);
  const Thing pillow = Throw(kPillow, {20, 3}, {0, 0});
  player.Wait(2s);
  EXPECT_EQ(spear.Get<BladeScript>().hitObjects.size(), 1u);
  EXPECT_LT(pillow.Position().y, 2);
}

TEST_F(Melee, AFigureStabsWithWhatItHolds) {
  const Thing attacker = StandingPerson(10), victim = StandingPerson(11.7f);
  HumanController& hand = attacker.Part("ForearmFront");
  const Thing sword = Throw(kSword, {10.9f, 0.15f}, {0, 0});
  player.Grab(hand);
  player.Wait(0.5s);
  // Pressing E while the player holds the hand makes it take the sword that lies in front of it.
  player.Key("E");
  player.LetGo();
  ASSERT_EQ(hand.takenObj, &*sword);
  player.Wait(1s);
  player.Grab(sword);
  player.Carry({10.5f, 1.2f});
  player.Carry({11.7f, 1.2f}, 0.3s);
  player.Wait(0.2s);
  EXPECT_THAT(sword.Get<BladeScript>().hitObjects, Not(IsEmpty()));
  EXPECT_GT(HealthLost(victim), 30);
  // The sword sweeps past the figure that holds it, which must come away without a wound.
  attacker->ForEachInChildren<HumanController>([](HumanController& part) { EXPECT_EQ(part.woundCount, 0); });
}

TEST_F(Melee, ThePlasmaBladeCutsOnlyOnceItIsLit) {
  const Thing person = StandingPerson(10), saber = player.Spawn("Plasma blade", {7, 0.2f});
  const Thing beam = saber.Child("Beam");
  player.Wait(0.5s);
  player.Grab(saber);
  EXPECT_FALSE(beam->Active());
  player.Carry({7.5f, 1.4f});
  player.Key("E");
  player.Key("E");
  player.Frames(2);
  EXPECT_TRUE(beam->Active());
  player.Carry({9.4f, 1.4f}, 0.3s);
  player.Wait(0.2s);
  EXPECT_GT(HealthLost(person), 100);
}

TEST_F(Melee, EveryHandWeaponCanBePickedUpAndSparesItsHolder) {
  for (const Template* weapon : {&kKnife, &kSword, &kAxe, &kSpear, &kArrow, &kPlasmaBlade, &kHammer, &kBaseballBat,
                                 &kFrostStaff, &kCircularSaw}) {
    const Thing person = StandingPerson(10), held = Throw(*weapon, {11.5f, 0.3f}, {0, 0}, -1);
    player.Wait(0.2s);
    HumanController& hand = person.Part("ForearmFront");
    hand.Active();
    // Also sets off the weapon's own action, so that a lit or running one is held for the two
    // seconds too.
    held->Send(&IActive::Active);
    player.Wait(2s);
    EXPECT_EQ(hand.takenObj, &*held) << weapon->name;
    EXPECT_EQ(HealthLost(person), 0) << weapon->name;
    EXPECT_GT(person.Child("Head").Position().y, 1.5f) << weapon->name << " has pulled the figure over";
    // A weapon without a BladeScript has no blade to check and skips this.
    if (const auto* blade = held->Get<BladeScript>()) {
      EXPECT_TRUE(blade->blades.front()->Ignores(*person.Part("ThighFront").Get<Collider>())) << weapon->name;
    }
    person->Destroy();
    held->Destroy();
  }
}

TEST_F(Melee, BluntWeaponsHurt) {
  float x = 10;
  for (const Template* weapon : {&kHammer, &kBaseballBat}) {
    const Thing person = StandingPerson(x += 15);
    Throw(*weapon, {x - 1, 1.55f}, {10, 0});
    player.Wait(0.3s);
    EXPECT_GT(HealthLost(person), 50) << weapon->name;
  }
}

TEST_F(Melee, ABearTrapBreaksALegHoldsOnAndCanBeSetAgain) {
  const Thing thing = player.Spawn("Bear trap", {10, 0.2f});
  auto& trap = thing.Get<Trap>();
  player.Wait(2s);
  ASSERT_TRUE(trap.IsArmed());
  player.Spawn("Human", {10, 1.5f});
  // This has to be an assertion, because the next line follows the trap's joint to the limb that
  // it caught.
  ASSERT_TRUE(player.WaitUntil([&] { return trap.trapped; }));
  const auto& foot = *thing.Get<FixedJoint>().ConnectedBody()->Get<HumanController>();
  EXPECT_EQ(foot.health, 0);
  EXPECT_TRUE(foot.isBoneBreak);
  player.Wait(0.3s);
  player.Wait(1s);

  thing->Send(&IActive::Active);
  // The joint must be gone at once, while the trap gets a second to arm itself again.
  EXPECT_FALSE(thing->Get<FixedJoint>());
  player.Wait(1s);
  EXPECT_THAT(thing.Get<Properties>().collidersPairs, IsEmpty());
  EXPECT_TRUE(trap.IsArmed());
}

TEST_F(Melee, ATrapWhoseVictimIsGoneStaysShutUntilItIsOpened) {
  // A metal ball takes the place of the leg: the trap snaps shut on it too.
  const Thing thing = Pinned(kBearTrap, {10, 0.1f}), brick = Throw(kMetalBall, {10, 1}, {0, 0});
  auto& trap = thing.Get<Trap>();
  player.Wait(2.1s);
  ASSERT_TRUE(trap.trapped);
  brick->Destroy();
  player.Wait(1s);
  // Losing its catch clears the trapped flag but does not arm the trap. That takes a pull of the
  // trigger.
  EXPECT_FALSE(trap.trapped);
  EXPECT_FALSE(trap.IsArmed());
  trap.PullTrigger();
  player.Wait(1s);
  EXPECT_TRUE(trap.IsArmed());
}

TEST_F(Melee, ARunningSawWoundsSpraysAndBreaks) {
  const Thing person = StandingPerson(10), saw = player.Spawn("Circular saw", {8, 0.3f});
  player.Wait(0.5s);
  // Held at the centre of mass, the saw has no lever by which its weight could turn it.
  player.Grab(saw.Get<Body>().WorldCenterOfMass());
  player.Carry({8.5f, 1.4f});
  player.Key("E");
  player.Carry({9.7f, 1.4f});
  player.Wait(0.3s);
  EXPECT_GT(HealthLost(person), 100);
  EXPECT_THAT(CurrentScene().Roots(), Contains(Field(&Object::name, "SawJuice")));
  player.LetGo();
  player.Wait(1s);

  const Thing bench = Pinned(kCircularSaw, {20, 5});
  bench->Send(&IActive::Active);
  const Thing steel = Pinned(kMetalCube, {20.8f, 5});
  player.Wait(0.4s);
  EXPECT_TRUE(bench.Get<CircularSaw>().sawParticles->IsEmitting());
  // The steel goes before the crate takes its place, so the particles have to stop with it. They
  // come from cutting metal, and wood breaks up without them.
  steel->Destroy();
  const Thing crate = Pinned(kCrate, {20.8f, 5});
  player.Wait(0.3s);
  EXPECT_FALSE(bench.Get<CircularSaw>().sawParticles->IsEmitting());
  EXPECT_FALSE(crate.Exists());
}

TEST_F(Melee, WhatASawSpraysLandsOnTheFloorAndNotBelowIt) {
  StandingPerson(10);
  const Thing saw = player.Spawn("Circular saw", {8, 0.3f});
  player.Wait(0.5s);
  player.Grab(saw.Get<Body>().WorldCenterOfMass());
  player.Carry({8.5f, 1.4f});
  player.Key("E");
  player.Carry({9.7f, 1.4f});
  // Plays the 120 frames itself. If the saw sprayed nothing, the result would be the largest float
  // and fail the first check below.
  const float lowest = LowestParticle(player, "SawJuice", 120);
  EXPECT_LT(lowest, 0.3f) << "it reaches the floor";
  EXPECT_GT(lowest, -0.1f);
}

TEST_F(Melee, TheFrostStaffFreezesWhatIsNearOnlyOnAHardKnock) {
  // The bricks lie 1.5 and 3 units from where the staff comes down. A knock at 5 leaves the near
  // one warm, and one at 12 freezes it but neither the far one nor the staff.
  const Properties &near = Place(kBrick, {21.5f, 0.2f}), &far = Place(kBrick, {23, 0.2f});
  Throw(kFrostStaff, {20, 0.4f}, {0, -5});
  player.Wait(0.5s);
  EXPECT_GT(near.temperature, 0);
  const Thing staff = Throw(kFrostStaff, {20, 1}, {0, -12});
  player.Wait(0.3s);
  EXPECT_LT(near.temperature, -100);
  EXPECT_GT(far.temperature, 0);
  EXPECT_GT(staff.Get<Properties>().temperature, 0);
}

}  // namespace
}  // namespace kavit
