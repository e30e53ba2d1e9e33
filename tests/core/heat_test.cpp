/*
 * Checks what temperature does to things and people: glow, frost, catching fire, spreading,
 * burning out and being put out. Tests either set `temperature` and let frames pass, or call
 * `Ignite` directly, then read the state from `Properties`. Crates that must burn for long are
 * made unbreakable first. People are tested as a group of parts that burn and cool together.
 */
#include "core/body/fire_effect.h"
#include "core/layers.h"
#include "core/sandbox.h"
#include "core/tags.h"
#include "engine/audio/mixer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_loader.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

using namespace testing;
using Heat = Sandbox;

TEST_F(Heat, ShowsAsGlowOrFrostAndASuddenRiseIgnites) {
  const struct {
    float temperature, glow, frost;
    // A jump to 160 is too small to ignite a crate and one to 200 is enough, though neither glows
    // yet. The last case asks for less than absolute zero, and must end no lower than -273.
    bool burns;
  } cases[] = {{160, 0, 0, false}, {200, 0, 0, true}, {900, 0.5f, 0, true}, {-3, 0, 0.5f, false}, {-999, 0, 1, false}};
  for (float x = 5; const auto& expected : cases) {
    SCOPED_TRACE(expected.temperature);
    // The crates stand at 7, 9, 11 and so on, too far apart to touch and pass on their fire.
    Properties& crate = Place(kCrate, {x += 2, 0.32f});
    // The crate gets a frame at its starting temperature, so that the change below is a sudden
    // one.
    player.Frames(1);
    crate.temperature = expected.temperature;
    player.Frames(1);
    EXPECT_NEAR(crate.thisMaterial->glow, expected.glow, 0.01);
    EXPECT_NEAR(crate.thisMaterial->frost, expected.frost, 0.01);
    EXPECT_EQ(crate.isOnFire, expected.burns);
    EXPECT_GE(crate.temperature, -273);
  }
}

TEST_F(Heat, FireSpreadsByTouchCharsAndBurnsOutForGood) {
  Properties& lower = Place(kCrate, {8, 0.32f});
  // Starts just above the lower crate and settles on it, while the third stands 2 away and touches
  // neither.
  Properties& upper = Place(kCrate, {8, 0.98f});
  Properties& apart = Place(kCrate, {10, 0.32f});
  player.Wait(0.5s);
  lower.Owner().Require<BreakableBase>().SetBreakable(false);  // Or it would burn to pieces.
  lower.Ignite();
  player.Wait(1s);
  EXPECT_TRUE(upper.isOnFire);
  EXPECT_FALSE(apart.isOnFire);

  player.Wait(70s);
  EXPECT_EQ(lower.thisMaterial->burn, 1);
  EXPECT_FALSE(lower.Owner().GetInChildren<ParticleSystem>());
  // Fully charred, with a burn of 1, the crate has nothing left to light.
  lower.Ignite();
  EXPECT_FALSE(lower.isOnFire);
}

TEST_F(Heat, AFiresLayersFollowItsRateAndSize) {
  Properties& crate = Place(kCrate, {8, 0.32f});
  player.Frames(1);
  crate.Owner().Require<BreakableBase>().SetBreakable(false);
  crate.Ignite();
  player.Frames(2);
  const FireEffect& fire = *crate.Owner().GetInChildren<FireEffect>();
  // The first on the fire's object, which the thing sizes.
  ParticleSystem& root = *fire.Get<ParticleSystem>();
  // The size 0.8 comes twice to show that layers are worked out afresh from the root: scaling
  // their own last values would go wrong on the second pass. Sizes follow the square root, so 0.5
  // gives about 0.71 of a layer's largest.
  for (const float size : {0.8f, 0.8f, 0.5f}) {
    root.SetSize(size);
    root.ChangeSettings().rate = 10;
    player.Frames(1);
    for (const FireEffect::Layer& layer : fire.layers) {
      EXPECT_FLOAT_EQ(layer.particles->Settings().rate, 10 * layer.rate);
      EXPECT_FLOAT_EQ(layer.particles->Settings().size.max, std::sqrt(size) * layer.largest);
    }
  }
}

TEST_F(Heat, FireDoesNotReachWhatNoLongerTouches) {
  Properties& crate = Place(kCrate, {8, 0.32f});
  Properties& toy = Place(kRolyPoly, {8, 1.1f});
  player.Wait(0.5s);
  // The toy has rested on the crate; moved away, it must also be forgotten as a neighbour before
  // the fire starts.
  toy.Owner().SetPosition({12, 1});
  player.Wait(0.2s);
  crate.Ignite();
  player.Wait(0.5s);
  EXPECT_FALSE(toy.isOnFire);
}

TEST_F(Heat, WhatWaterHasPutOutCanBeLitAgain) {
  Properties& crate = Place(kCrate, {8, 0.32f});
  player.Frames(1);
  crate.temperature = 900;
  player.Wait(0.5s);
  ASSERT_TRUE(crate.isOnFire);

  Object& water = CurrentScene().Create("Water");
  water.tag = tag::kWater;
  water.SetLayer(layer::kWater);
  // The trigger spans 6 to 10 across and -1 to 3 upwards, and so covers the whole crate.
  water.Add<BoxCollider>(Vec2(4), Vec2(8, 1)).SetTrigger(true);
  player.Wait(0.1s);
  EXPECT_FALSE(crate.isOnFire);
  EXPECT_LE(crate.temperature, 500);
  EXPECT_THAT(Service<Mixer>().Playing(), Contains(HasSubstr("sizzle")));

  player.Wait(3s);
  water.Destroy();
  // Cooled by hand, the crate can be lit again by `Ignite` alone and not by heat left over.
  crate.temperature = 20;
  crate.Ignite();
  // The 3 s spent in the water have not used up the delay; another 2.5 s out of it have.
  EXPECT_FALSE(crate.isOnFire) << "it is too soon";
  player.Wait(2.5s);
  crate.Ignite();
  EXPECT_TRUE(crate.isOnFire);
}

TEST_F(Heat, RainStaysBehindOnItsMapButTheJointViewDoesNot) {
  Global().weatherID = GlobalSetting::kRain;
  Global().ChangeViewMode(1);
  Global().ChangeViewMode(7);
  Service<SceneLoader>().Load("Game");
  player.Frames(2);
  // Both settings are made before the same load: the weather must go back to clear, the view mode
  // must survive.
  EXPECT_EQ(Global().weatherID, GlobalSetting::kClearWeather);
  EXPECT_EQ(Global().ropeViewMode, RopeViewMode::NoActivations);
}

TEST_F(Heat, APersonCatchesFireAndIsPutOutAsAWhole) {
  const Thing person = player.Spawn("Human", {10, 1.05f});
  const std::vector<Properties*> parts = person->GetAllInChildren<Properties>();
  HumanController& thigh = person.Part("ThighFront");
  thigh.Owner().Send(&IIgnite::Ignite);
  EXPECT_THAT(parts, Each(Field(&Properties::isOnFire, true)));
  player.Wait(3s);
  EXPECT_LT(thigh.health, 90);
  // Sent to a different part than the one that was lit, this must still put out the whole person.
  // The result tells whether the effect was accepted, as "Destroy" below is not.
  EXPECT_TRUE(SendEffect(parts.back()->Owner(), "Extinguish"));
  EXPECT_THAT(parts, Each(Field(&Properties::isOnFire, false)));
  EXPECT_FALSE(SendEffect(thigh.Owner(), "Destroy"));
}

// A head whose temperature changes brings each part towards the body's mean, a little in every frame: itself down and
// all the rest up.
TEST_F(Heat, APersonsHeadLevelsTheTemperatureOfTheWholeBody) {
  const Thing person = player.Spawn("Human", {10, 1.05f});
  player.Wait(1s);
  const std::vector<Properties*> parts = person->GetAllInChildren<Properties>();
  ASSERT_GT(parts.size(), 5);
  Properties& warmed = *person.Part("Head").Get<Properties>();
  const float environment = warmed.temperature;
  warmed.temperature += 100;
  player.Frames(1);
  // In one frame the head must lose more than 4 of its extra 100 degrees, and each other part gain
  // more than 1.
  EXPECT_LT(warmed.temperature, environment + 96);
  for (const Properties* part : parts) {
    if (part == &warmed) continue;
    EXPECT_GT(part->temperature, environment + 1) << part->Owner().name;
  }
}

}  // namespace
}  // namespace kavit
