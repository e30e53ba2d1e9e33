/*
 * Drops things into the pool and checks floating, splashes, wetness, melting and the tint of spilt
 * tea, and also the liquid inside a flask. Whether a thing counts as wet is asked in several ways:
 * through its splash component, through a listener, or by what the water does to it. Moving a
 * thing by hand, in or out of a pause, must update that state just as a fall does.
 */
#include <algorithm>

#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "people/human_controller.h"
#include "play/play.h"
#include "props/breakable/breakable_base.h"
#include "props/observers.h"
#include "props/water/fluid_renderer.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

using namespace testing;

constexpr float kSurface = -0.4f;
constexpr Vec2 kInThePool{107, -2};

// Looks at the roots of the scene alone, so an object of that name below another one isn't
// counted.
long Count(std::string_view name) { return std::ranges::count(CurrentScene().Roots(), name, &Object::name); }

TEST_F(Play, WoodAndPeopleFloatAndMetalSinks) {
  const Thing crate = player.Spawn("Crate", {103.5f, 1});
  const Thing cube = player.Spawn("Metal cube", {105.5f, 1});
  const Thing person = player.Spawn("Human", {109, 1});
  player.Wait(15s);
  EXPECT_NEAR(crate.Position().y, kSurface, 0.15f);
  EXPECT_LT(cube.Position().y, -3);
  EXPECT_NEAR(person.Part("UpperBody").Owner().Position().y, kSurface, 0.5f);
  EXPECT_EQ(Service<Physics>().Raycast({112.9f, -1}, {0, 1}, 5, LayerMask::Of({4}))->collider->Owner().tag, "Air");
}

// Joins the calls into one string, so a single comparison checks both their order and their
// number.
class WaterLog final : public Component, public ISplashListner {
 public:
  std::string heard;

  void OnWaterDown() override { heard += "down "; }
  void OnWaterUp() override { heard += "up "; }
};

TEST_F(Play, AFallSplashesOnceAtTheSurfaceAndListenersHearOfIt) {
  const Thing cube = player.Spawn("Metal cube", {100, 0.4f});
  // With a second collider the cube enters the water in two steps, which the listener and the log
  // have to treat differently.
  cube->Add<CircleCollider>(0.1f);
  auto& log = cube->Add<WaterLog>();
  auto& listener = cube->Add<WaterListener>();
  std::vector<bool> wasUnder;
  listener.UnderWater.Subscribe(listener, [&] { wasUnder.push_back(listener.IsUnderWater()); });

  cube->SetPosition({107, 2});
  ASSERT_TRUE(player.WaitUntil([] { return Count("Splash") > 0; }));
  EXPECT_NEAR(CurrentScene().Roots().back()->Position().y, kSurface, 0.02f);
  cube.Get<Splash>().ShowSplashWithCurrentWater();
  // Asking again right after the first splash must not add another.
  EXPECT_EQ(Count("Splash"), 1);
  player.Wait(4s);
  // The first call comes with one collider in and the other still out, so the answer is false; it
  // turns true when both are under.
  EXPECT_THAT(wasUnder, ElementsAre(false, true)) << "once for each collider";
  cube.Get<Splash>().ShowSplashWithCurrentWater();
  EXPECT_EQ(Count("Splash"), 0) << "it lies still";

  cube->SetPosition({100, 1});
  player.Wait(0.1s);
  // Unlike the listener, the log hears of each crossing once, however many colliders the cube has.
  EXPECT_EQ(log.heard, "down up ");
  EXPECT_FALSE(listener.IsUnderWater());
}

TEST_F(Play, WhatIsDraggedDuringAPauseKnowsWhetherItIsWet) {
  const Thing floating = player.Spawn("Crate", {110, 1});
  player.Wait(3s);
  ASSERT_TRUE(floating.Get<Splash>().isUnderWater);
  player.Key("Space");
  // Spawned after the pause began, this crate has never moved through the water while the game
  // ran. The floating one covers the opposite case, a thing already wet when time stopped.
  const Thing crate = player.Spawn("Crate", {107, 1});
  player.Drag(crate, {107, -1.2f});
  EXPECT_TRUE(crate.Get<Splash>().isUnderWater);
  player.Drag(crate, {107, 1});
  EXPECT_FALSE(crate.Get<Splash>().isUnderWater);
  player.Drag(floating, {110, 1.5f});
  EXPECT_FALSE(floating.Get<Splash>().isUnderWater) << "in the water when the game paused";
}

TEST_F(Play, SnowMeltsInHeatAndInWater) {
  for (const bool heated : {true, false}) {
    const Thing snow = player.Spawn("Snowball", {100, 0.2f});
    const Ref<Object> stuck = snow->AddChild("Stuck");
    player.Wait(2s);
    // At its ordinary temperature and out of the water the snowball must last, so that the melting
    // is due to what follows.
    ASSERT_TRUE(snow.Exists());
    if (heated) snow.Get<Properties>().temperature = 55;
    if (!heated) snow->SetPosition(kInThePool);
    player.Wait(0.1s);
    EXPECT_FALSE(snow.Exists());
    // One in the second round as well, so the meltwater of the first has to be gone by then.
    EXPECT_EQ(Count("Meltwater"), 1);
    // What stuck to the snow is left behind when heat melts it, but goes with it in the water.
    EXPECT_EQ(bool(stuck), heated);
  }
}

TEST_F(Play, LiquidLiesLevelUntilItIsJoltedAndSettlesAgain) {
  const Thing flask = player.Spawn("Flask", {90, 0.26f});
  const auto widestTilt = [&](Duration time) {
    float widest = 0;
    const Object& liquid = *flask.Get<FluidRenderer>().liquidTransform;
    // The widest tilt starts at 0 and can only grow, so the condition is never met. The wait
    // therefore runs its full time and serves to sample the angle at every check.
    player.WaitUntil([&] { return (widest = std::max(widest, std::abs(WrapAngle(liquid.Angle())))) < 0; }, time);
    return widest;
  };
  EXPECT_LT(widestTilt(1s), 2);
  flask.Get<Body>().SetVelocity({4, 3});
  EXPECT_GT(widestTilt(2s), 8);
  player.Wait(15s);
  EXPECT_LT(widestTilt(2s), 2);
}

TEST_F(Play, TeaTintsOnlyTheWaterThatItBreaksIn) {
  const auto& water = *Service<Physics>().ColliderAt(kInThePool)->Get<SpriteRenderer>();
  // A copy of the colour, to be held against the reference above, which follows the water as it
  // changes.
  const Color clean = water.color;
  const Thing dried = player.Spawn("Cup of tea", {107, -1});
  player.Wait(0.2s);
  // The cup has been in the pool but breaks on dry land, so it must have forgotten the water by
  // then.
  dried->SetPosition({100, 0.2f});
  player.Wait(0.2s);
  dried.Get<BreakableBase>().BreakByForce(false);
  EXPECT_EQ(water.color, clean);

  const Thing cup = player.Spawn("Cup of tea", {107, -1});
  player.Wait(0.2s);
  cup.Get<BreakableBase>().BreakByForce(false);
  // The second cup breaks while under water, and its tea shows as more red than the clean colour
  // had.
  EXPECT_GT(water.color.r, clean.r);
}

}  // namespace
}  // namespace kavit
