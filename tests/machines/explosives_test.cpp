/*
 * Sets off bombs in the sandbox, by hand, heat, knocks, shots or another blast, and checks what
 * becomes of the people, things and effects around them. `Put` places a thing and `Blow` detonates
 * a bomb on the spot, past its fuse. `Goes` lets the world run until the bomb has vanished, which
 * the tests take as the sign that it went off. Positions along x keep the scenes of one test
 * apart, and the places beyond x = 100 with a negative y are in water.
 */
#include "content/things/explosives/explosives.h"

#include "content/effects/explosions.h"
#include "content/things/explosives/explosive_kit.h"
#include "core/interfaces.h"
#include "core/sandbox.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"
#include "props/water/splash.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using namespace testing;

class Explosives : public Sandbox {
 protected:
  static Thing Put(const Template& thing, Vec2 position) { return Place(thing, position).Owner(); }
  static void Blow(const Thing& bomb) { bomb.Get<Detonator>().Detonate(bomb.Position()); }
  // An effect is recognised by the template it was made from, and only among the scene's root
  // objects.
  static bool Shows(const Template& effect) {
    return std::ranges::any_of(CurrentScene().Roots(), [&](const Object* root) { return root->Source() == &effect; });
  }
  // The world moves on while this waits, so calls in a row add up. It returns false if the bomb is
  // still there at the limit.
  bool Goes(const Thing& bomb, Duration limit) {
    return player.WaitUntil([&] { return !bomb.Exists(); }, limit);
  }
  void PressWhileHolding(const Thing& thing, std::string_view key) {
    player.Grab(thing);
    player.Wait(0.5s);
    player.Key(key);
    player.LetGo();
  }
};

TEST_F(Explosives, EachIsArmedByHandGoesOffOnceAndLeavesNothingBehind) {
  // Marks left by the blasts could stay behind as roots and upset the count below.
  Global().settings->Decals = false;
  const auto rootsInTheWorld = [] {
    return std::ranges::count_if(CurrentScene().Roots(), [](const Object* root) { return !root->Get<Canvas>(); });
  };
  for (const Template* kind : {&kGrenade, &kFlashGrenade, &kDynamite, &kStickyBomb, &kImpactCharge, &kTimeBomb,
                               &kLandMine, &kFirework, &kFuelBarrel, &kBigBomb}) {
    SCOPED_TRACE(kind->name);
    player.Look({50, 2}, 4);
    const auto roots = rootsInTheWorld();
    const Thing bomb = Put(*kind, {50, 0.5f});
    player.Wait(1s);
    const Duration delay(bomb.Get<Detonator>().delay);
    PressWhileHolding(bomb, kind == &kGrenade ? "E" : "F");
    player.Wait(delay / 2 - 0.1s);
    ASSERT_TRUE(bomb.Exists());
    // A second activation halfway must not start the countdown again. Were the delay 4 s, the bomb
    // would have to be there after 1.9 s and gone within another 2.15 s, while a fresh countdown
    // would last until 5.9 s.
    bomb->Send(&IActive::Active);
    EXPECT_TRUE(Goes(bomb, delay / 2 + 0.15s));
    // Time for smoke, sparks and fragments to end before the roots are counted again.
    player.Wait(8s);
    EXPECT_EQ(rootsInTheWorld(), roots);
  }
}

TEST_F(Explosives, ABlastsSparksSkipOffTheFloorAndNotThroughIt) {
  Blow(Put(kGrenade, {10, 0.16f}));
  // Starting from the largest float makes the first check below fail if no sparks are found at
  // all.
  float lowest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 60; ++frame) {
    player.Frames(1);
    // Read in each frame, since a spark touches the floor only for a moment before it rises again.
    for (ParticleSystem* sparks : CurrentScene().FindAll<ParticleSystem>())
      if (sparks->Owner().name == "Sparks")
        for (const LiveParticle& spark : sparks->Particles()) lowest = std::min(lowest, spark.position.y);
  }
  EXPECT_LT(lowest, 0.05f) << "they reach the floor";
  EXPECT_GT(lowest, -0.01f);
}

TEST_F(Explosives, AGrenadeAtTheFeetTearsLimbsOffAndAConcreteWallShields) {
  const Thing near = player.Spawn("Human", {20, 1.1f});
  const Thing exposed = player.Spawn("Human", {22.8f, 1.1f});
  const Thing sheltered = player.Spawn("Human", {18, 1.1f});
  // The exposed and the sheltered person are both 2.4 units from the grenade at x = 20.4, on
  // opposite sides, and the wall stands in front of the sheltered one.
  Properties& wall = Place(kConcreteBlock, {18.8f, 1.5f});
  // Dividing by the picture's size makes the block 0.5 wide and 3 high, whatever that size is.
  // Freezing it keeps the blast from pushing it onto the person behind.
  wall.Owner().SetLocalScale(Vec2(0.5f, 3) / wall.spriteRenderer->sprite.Size());
  wall.Freeze();
  const Thing grenade = Put(kGrenade, {20.4f, 0.15f});
  player.Wait(1s);
  Blow(grenade);
  player.Wait(0.5s);

  EXPECT_GT(near->ChildCount(), 1) << "each piece is a child of the root";
  EXPECT_EQ(exposed.Part("ThighFront").health, 0);
  for (const HumanController* part : sheltered->GetAllInChildren<HumanController>()) EXPECT_EQ(part->health, 100);
}

TEST_F(Explosives, AGrenadeInTheHandHurtsMoreThanTheHand) {
  const Thing person = player.Spawn("Human", {20, 1.1f});
  player.Wait(1s);
  HumanController& hand = person.Part("ForearmFront");
  const Thing grenade = Put(kGrenade, hand.grabTransform->Position());
  // The bottle stands well away from the hand, so it breaks only if the hand around the grenade
  // does not soak up the whole blast.
  const Thing bottle = Put(kBottle, {21.5f, 0.23f});
  hand.Active();
  player.Wait(0.5s);
  // Without a successful pickup the grenade would lie free and the test would prove nothing.
  ASSERT_EQ(hand.takenObj, &*grenade);
  Blow(grenade);
  EXPECT_FALSE(bottle.Exists());
}

TEST_F(Explosives, WhatIsNearerTakesMoreRaysAndNothingBeyondTheRadiusIsTouched) {
  // The cubes are 1 unit to the right of the blast, 3 to the left and 6 above.
  Properties &near = Place(kMetalCube, {21, 10}), &far = Place(kMetalCube, {17, 10});
  Properties& beyond = Place(kMetalCube, {20, 16});
  player.Frames(1);
  Blow(Put(kGrenade, {20, 10}));

  EXPECT_LT(far.rb->Velocity().x, 0);
  // The far cube flies left, so its speed is negative and the factor -2 turns it round: at -2 for
  // the far cube the near one must exceed 4.
  EXPECT_GT(near.rb->Velocity().x, -2 * far.rb->Velocity().x);
  EXPECT_GT(near.temperature, far.temperature);
  EXPECT_GT(far.temperature, 20);
  EXPECT_EQ(beyond.temperature, 20);
  // Gravity may already pull it down, so the check is only that nothing pushed it up.
  EXPECT_LE(beyond.rb->Velocity().y, 0);
}

TEST_F(Explosives, ABlastSetsOffTheNextOnlyWhileTheSettingAllows) {
  for (const bool allowed : {true, false}) {
    Global().settings->ExplosionChainReaction = allowed;
    const Thing next = Put(kGrenade, {22, 10});
    Blow(Put(kGrenade, {20, 10}));
    // The push comes with or without a chain reaction, as the setting governs only the detonation.
    EXPECT_GT(next.Get<Body>().Velocity().x, 1);
    // The neighbour follows after a short pause: it is still there 0.08 s after the blast and gone
    // by 0.23 s. With the setting off, the second wait runs out and gives false.
    EXPECT_FALSE(Goes(next, 0.08s));
    EXPECT_EQ(Goes(next, 0.15s), allowed);
  }
}

TEST_F(Explosives, AFlashBlindsAcrossARoomAndTearsNothing) {
  const Thing person = player.Spawn("Human", {24, 1.1f});
  // Torn-off pieces become children of the person's root, so an unchanged count means that nothing
  // came off.
  const int pieces = person->ChildCount();
  Blow(Put(kFlashGrenade, {20, 0.15f}));
  EXPECT_TRUE(person.Get<Head>().isFlashed);
  EXPECT_GT(person.Part("Head").health, 95);
  player.Wait(0.3s);
  EXPECT_EQ(person->ChildCount(), pieces);
}

TEST_F(Explosives, KnocksStepsHeatAndBulletsSetOffTheirKinds) {
  // The same charge is let go from 1 and from 5 units up, and only the harder landing may set it
  // off. The mine that lands in water must stay whole as well.
  const Thing setDown = Put(kImpactCharge, {10, 1}), dropped = Put(kImpactCharge, {20, 5});
  const Thing mine = Put(kLandMine, {30, 0.1f}), sunkMine = Put(kLandMine, {107, -0.2f});
  const Thing dynamite = Put(kDynamite, {45, 0.1f});
  const Thing burning = Put(kFuelBarrel, {60, 0.45f}), shot = Put(kFuelBarrel, {80, 0.45f});
  player.Wait(2s);
  EXPECT_FALSE(dropped.Exists());
  ASSERT_TRUE(setDown.Exists() && mine.Exists() && sunkMine.Exists());

  // The falling brick stands in for a step on the mine.
  Put(kBrick, {30, 0.5f});
  dynamite->Send(&IIgnite::Ignite);
  burning->Send(&IIgnite::Ignite);
  shot->Send(&IShootable::OnTakeShot);
  // The fuses run side by side, so a bomb that went during an earlier wait passes at once.
  for (const Thing& bomb : {mine, shot, dynamite, burning}) EXPECT_TRUE(Goes(bomb, 6s));
}

TEST_F(Explosives, AFireworkBurstsHighUpHoweverItIsLit) {
  for (const bool byHeat : {false, true}) {
    const Thing rocket = Put(kFirework, {20, 0.25f});
    player.Wait(0.5s);
    if (byHeat) {
      rocket.Get<Properties>().temperature = 100;
    } else {
      rocket->Send(&IActive::Active);
    }
    float height = 0;
    ASSERT_TRUE(player.WaitUntil([&] {
      // Recorded only while the rocket exists, which leaves the height of its last moment after
      // the burst.
      if (rocket.Exists()) height = rocket.Position().y;
      return !rocket.Exists();
    }));
    EXPECT_THAT(height, AllOf(Gt(4), Lt(14))) << byHeat;
  }
}

TEST_F(Explosives, AnArmedStickyBombClingsToAWall) {
  Place(kGlassPane, {21, 3}).Freeze();
  const Thing bomb = Put(kStickyBomb, {20.5f, 3});
  bomb->Send(&IActive::Active);
  // The bomb starts half a unit from the pane and flies at it. If it did not stick, it would have
  // dropped far below 2.5 within the 2 s.
  bomb.Get<Body>().SetVelocity({5, 0});
  player.Wait(2s);
  EXPECT_GT(bomb.Position().y, 2.5f);
}

TEST_F(Explosives, UnderWaterItBubblesAndWithoutASplashItIsInAir) {
  const Thing wet = Put(kGrenade, {104, -2}), unaware = Put(kGrenade, {111, -2});
  // Both grenades lie under water, but a thing learns of the water through its `Splash`. Without
  // one the grenade makes the blast used in air.
  unaware.Get<Splash>().Remove();
  player.Wait(0.2s);
  // The wet one goes first, so that the absence of `kExplosion` can be checked before the other
  // creates one.
  Blow(wet);
  EXPECT_TRUE(Shows(kUnderWaterExplosion));
  EXPECT_FALSE(Shows(kExplosion));
  Blow(unaware);
  EXPECT_TRUE(Shows(kExplosion));
}

TEST_F(Explosives, TheWavesOfABigBombPushBreakCharAndWoundAllButTheImmortal) {
  const Thing mortal = player.Spawn("Human", {44, 1.1f}), immortal = player.Spawn("Human", {42, 1.1f});
  // Set on the head alone, this has to protect the other parts too, as the check on the shin
  // shows.
  immortal.Part("Head").MakeImmortal();
  const Thing crate = Put(kCrate, {58, 0.33f}), weight = Put(kWeight, {55, 0.4f}), above = Put(kBrick, {53, 3});
  // Without gravity the brick hovers at a height of 3, where the shock wave still pushes it but
  // the fire along the ground must not char it.
  above.Get<Properties>().gravity = false;
  Instantiate(kShockWave, {.position = Vec2(50, 0.3f)});
  Instantiate(kFireSheet, {.position = Vec2(50, 0.3f)});
  player.Wait(0.5s);

  EXPECT_FALSE(crate.Exists());
  EXPECT_EQ(weight.Get<Properties>().thisMaterial->burn, 1);
  EXPECT_EQ(mortal.Part("ShinFront").health, 0);
  EXPECT_EQ(immortal.Part("ShinFront").health, 100);
  EXPECT_GT(above.Position().x, 53.5f);
  EXPECT_EQ(above.Get<Properties>().thisMaterial->burn, 0);
}

}  // namespace
}  // namespace kavit
