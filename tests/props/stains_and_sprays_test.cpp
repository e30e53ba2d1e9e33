/*
 * Covers the stains that things leave on surfaces and the sprays that heat, cool, wash, push or
 * corrode what they touch. The fixture gives each test a floor, a metal cube, the decal manager
 * and the settings that limit it. A spray is imitated by handing a new effect its particle hits
 * directly, so no particles have to fly. Its name alone decides what it does to the target.
 */
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "people/human_controller.h"
#include "play/play.h"
#include "props/decals/decal_manager.h"
#include "props/effects/particle_effect.h"
#include "props/effects/particle_helpers.h"
#include "props/observers.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using namespace testing;

class Stains : public Play {
 protected:
  void Stain(Object& surface, Vec2 point) { manager.AddDecal(surface, DecalKind::Splat, point, 0.3f, kWhite); }
  // With an unlimited reach the point doesn't matter, and all stains of the surface are returned.
  static std::vector<Object*> On(const Object& surface) { return DecalsNear(surface, {0, 0}, kUnlimited); }
  /// One frame's worth of a spray that stands at the origin.
  void Spray(std::string effectName, Object& target, Vec2 point = {0, 0}) {
    auto& effect = CurrentScene().Create().Add<ParticleEffect>();
    effect.effectName = std::move(effectName);
    // Two hits in one call show which effects act once however many particles land, and which
    // answer to every hit.
    const ParticleHit hits[] = {{.object = &target, .point = point}, {.object = &target, .point = point}};
    effect.OnParticleCollision(target, hits);
  }

  DecalManager& manager = *GlobalSetting::Instance().decalManager;
  SettingsData& settings = *GlobalSetting::Instance().settings;
  Object& floor = Service<Physics>().ColliderAt({10, -1})->Owner();
  Thing cube = player.Spawn("Metal cube", {8, 0.4f});
};

TEST_F(Stains, TheSettingsLimitThemAndTheOldestGoesFirst) {
  settings.DecalsLimit = 10;
  // This makes eleven stains for a limit of ten, so the one at x = 0 goes and the one at x = 1
  // becomes the first.
  for (int x = 0; x <= 10; ++x) Stain(floor, {x, 0});
  ASSERT_THAT(On(floor), SizeIs(10));
  EXPECT_NEAR(On(floor).front()->Position().x, 1, 0.001f);

  settings.Decals = false;
  Stain(*cube, cube.Position());
  EXPECT_THAT(On(*cube), IsEmpty());
  manager.KillDecals();
  EXPECT_THAT(On(floor), IsEmpty());
}

TEST_F(Stains, TheyDoNotPileUpOnOneSpot) {
  for (int i = 0; i < 5; ++i) {
    Stain(floor, {5, 0});
    Stain(*cube, cube.Position());
  }
  // Five tries on the same spot leave two stains on the floor but a single one on the cube.
  EXPECT_THAT(On(floor), SizeIs(2));
  EXPECT_THAT(On(*cube), SizeIs(1));
}

TEST_F(Stains, WaterWashesAWholeThingButOnlyASpotOfFloorAndAPauseHoldsTheFading) {
  for (const float x : {5.0f, 5.3f}) Stain(floor, {x, 0});
  for (const float x : {-0.2f, 0.2f}) Stain(*cube, cube.Position() + Vec2(x, 0));
  player.Frames(12);
  player.Key("Space");
  // Fire doesn't wash: the stain at 5.3 has to outlast this spray, and also the water that lands
  // 0.3 beside it.
  Spray("Ignite", floor, {5.3f, 0});
  Spray("Extinguish", floor, {5, 0});
  // The default point lies far from the cube, yet both of its stains must go, as a thing is washed
  // as a whole.
  Spray("Extinguish", *cube);
  player.Wait(3s);
  // Three seconds of pause don't fade anything; the fading goes on after the second press of the
  // key.
  EXPECT_THAT(On(*cube), SizeIs(2));
  player.Key("Space");
  player.Wait(2s);
  EXPECT_THAT(On(*cube), IsEmpty());
  EXPECT_THAT(On(floor), SizeIs(1));
}

using Sprays = Stains;

TEST_F(Sprays, ChangeTemperatureOnceAFrame) {
  Object& head = player.Spawn("Human", {11, 1.1f}).Part("Head").Owner();
  // Freezer takes 0.14 from the cube at 0 but 0.07 at -1, and 0.3 more from a head in both cases.
  // It stops at -217, where -216.99 - 0.07 would go too far. Extinguish takes one degree from 25,
  // stops at 20 when it starts from 20.5, lifts 5 straight to 20 and leaves 19.5 as it is.
  const struct {
    const char* effect;
    Object& target;
    float before, after;
  } cases[] = {{"Ignite", *cube, 20, 25},      {"Freezer", *cube, 0, -0.14f}, {"Freezer", *cube, -1, -1.07f},
               {"Freezer", head, 0, -0.44f},   {"Freezer", head, -1, -1.37f}, {"Freezer", *cube, -216.99f, -217},
               {"Extinguish", *cube, 25, 24},  {"Extinguish", *cube, 5, 20},  {"Extinguish", *cube, 19.5f, 19.5f},
               {"Extinguish", *cube, 20.5, 20}};
  for (const auto& [effect, target, before, after] : cases) {
    target.Require<Properties>().temperature = before;
    // No frame passes between the cases. Each call makes a new effect, so the limit of one change
    // a frame doesn't carry over from the case before.
    Spray(effect, target);
    EXPECT_NEAR(target.Require<Properties>().temperature, after, 0.001f) << effect << " at " << before;
  }
}

// Writes down each point it is told of, so that both the number of calls and the coordinates can
// be checked.
class AcidLog final : public Component, public IAcid {
 public:
  std::vector<Vec2> points;

  void Acid(Vec2 point) override { points.push_back(point); }
};

TEST_F(Sprays, PushLightAndPassOnOtherNames) {
  cube.Get<Body>().SetVelocity({0, 0});
  Spray("Push", *cube);
  // Speed times mass gives the impulse, 20 in all. The cube was stopped first so that no earlier
  // motion is counted in.
  EXPECT_NEAR(Length(cube.Get<Body>().Velocity()) * cube.Get<Body>().Mass(), 20, 0.01f);

  const auto& log = cube->Add<AcidLog>();
  Spray("Acid", *cube, cube->TransformPoint({0.1f, 0}));
  ASSERT_THAT(log.points, SizeIs(2));
  // The spray was given a point in the world, but the listener receives it in the cube's own
  // coordinates, hence 0.1 again.
  EXPECT_NEAR(log.points[0].x, 0.1f, 0.001f);

  const Thing candle = player.Spawn("Book", {11, 0.4f});
  auto& wick = candle->Add<FlameListener>();
  bool lit = false;
  wick.OnIgnite.Subscribe(wick, [&] { lit = true; });
  Spray("Ignite", *candle);
  EXPECT_TRUE(lit);
  EXPECT_FALSE(candle.Get<Properties>().isOnFire) << "the wick takes the flame";
}

TEST_F(Sprays, WhatDisintegratesLeavesItsChildren) {
  const Ref<Object> child = cube->AddChild("Smoke");
  cube->Add<Desintegrate>();
  player.Wait(1s);
  EXPECT_TRUE(cube.Exists());
  player.Wait(0.2s);
  EXPECT_FALSE(cube.Exists());
  // The child has to be let go before its parent is destroyed, or it would vanish along with it.
  EXPECT_TRUE(child);
}

}  // namespace
}  // namespace kavit
