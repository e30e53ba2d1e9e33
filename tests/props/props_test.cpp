/*
 * Spawns one prop after another in a running game and watches how each behaves over time:
 * parachute, cooler, corn, jelly, duck, barrel and the weather. Where the moment of a change isn't
 * fixed, the tests wait for a condition with a time limit, and where nothing should happen they
 * wait the time out. Several keep a reference to a live value next to a copy of it, so that the
 * two can be compared later.
 */
#include "content/things/props/bio_hazard_barrel.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/light_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_loader.h"
#include "play/play.h"
#include "props/corn_pop.h"
#include "props/parachute.h"
#include "props/toys/toys.h"

namespace kavit {
namespace {

using Props = Play;

TEST_F(Props, TheParachuteOpensLandsItsCrateSoftlyAndCloses) {
  const Thing crate = player.Spawn("Parachute crate", {5, 14});
  ASSERT_TRUE(player.WaitUntil([&] { return crate.Get<Parachute>().IsOpen(); }, 2s));
  ASSERT_TRUE(player.WaitUntil([&] { return crate.Position().y < 1; }));
  // Velocity is negative on the way down, so this asks for a fall slower than 2.5 units a second
  // just above the ground.
  EXPECT_GT(crate.Get<Body>().Velocity().y, -2.5f);
  player.Wait(2s);
  EXPECT_FALSE(crate.Get<ParachuteRender>().Owner().Active());
}

TEST_F(Props, ABurntParachuteNeverOpensAgain) {
  const Thing crate = player.Spawn("Parachute crate", {5, 0.4f});
  crate->Send(&IIgnite::Ignite);
  player.Wait(1s);
  crate->Send(&IExtinguish::Extinguish);
  player.Wait(3.2s);
  // The same height and the same two seconds are enough for an unburnt parachute to open, so
  // staying shut is due to the fire.
  crate->SetPosition({5, 14});
  EXPECT_FALSE(player.WaitUntil([&] { return crate.Get<Parachute>().IsOpen(); }, 2s));
}

TEST_F(Props, TheCoolerFreezesWhatLiesInItAndNotWhatHasLeft) {
  const Thing cooler = player.Spawn("Cooler", {5, 0.4f});
  const Thing duck = player.Spawn("Rubber duck", {5, 1.2f});
  // A reference, so that the waits below read the present temperature and not the one at the
  // start.
  const float& temperature = duck.Get<Properties>().temperature;
  EXPECT_TRUE(player.WaitUntil([&] { return temperature < -10; }, 15s));
  duck->SetPosition({8, 0.3f});
  player.Wait(0.1s);
  const float onLeaving = temperature;
  player.Wait(1s);
  EXPECT_GT(temperature, onLeaving);
  // The cooler chills what lies in it without freezing itself.
  EXPECT_FALSE(cooler.Get<Properties>().isOnFrozen);
}

TEST_F(Props, CornPopsOnlyWhileItBurns) {
  const Thing cob = player.Spawn("Corn cob", {5, 0.2f});
  // Heat alone must not be enough: at 160 degrees but without a fire, nothing pops in eight
  // seconds.
  cob.Get<Properties>().temperature = 160;
  player.Wait(8s);
  EXPECT_EQ(cob.Get<CornPop>().popCounter, 0);
  cob->Send(&IIgnite::Ignite);
  EXPECT_TRUE(player.WaitUntil([&] { return cob.Get<CornPop>().popCounter > 1; }, 15s));
}

TEST_F(Props, JellyWobblesAndSettles) {
  const Thing jelly = player.Spawn("Jelly", {5, 0.32f});
  player.Wait(2s);
  // Refers to a vertex inside the mesh, which works as long as the jelly moves its vertices in
  // place. The copy on the next line keeps the resting point.
  const Vec2& corner = jelly.Get<MeshRenderer>().GetMesh().vertices.back();
  const Vec2 atRest = corner;
  jelly.Child("Top").Get<Body>().AddImpulse({1.2f, 0});
  EXPECT_TRUE(player.WaitUntil([&] { return corner.x > atRest.x + 0.03f; }, 0.5s));
  // The corner has to swing past its resting point to the other side; a jelly that just crept back
  // would fail here.
  EXPECT_TRUE(player.WaitUntil([&] { return corner.x < atRest.x - 0.01f; }, 0.5s));
  player.Wait(5s);
  EXPECT_LT(Distance(corner, atRest), 0.01f);
}

TEST_F(Props, TheDuckSqueaksWhenItIsDropped) {
  const Thing duck = player.Spawn("Rubber duck", {5, 3});
  EXPECT_TRUE(player.WaitUntil([&] { return duck.Get<RandomSoundPlayer>().source->IsPlaying(); }, 1.5s));
}

TEST_F(Props, OnlyAHardHitBurstsTheBioHazardBarrelWhichEndsTheVisit) {
  const Thing barrel = Instantiate(kBioHazardBarrel, {.position = Vec2(5, 10)});
  // The fall from y = 10 is the hit that it must survive. The second one starts lower, but at 30
  // units a second.
  player.Wait(3s);
  ASSERT_TRUE(barrel.Get<Body>().IsDynamic());

  barrel->SetPosition({5, 3});
  barrel.Get<Body>().SetVelocity({0, -30});
  player.Wait(8s);
  EXPECT_LT(GlobalSetting::Instance().globalLight->color.g, 0.3f);
  player.Wait(2s);
  EXPECT_EQ(Service<SceneLoader>().Current(), "MainMenu");
}

TEST_F(Props, TheWeatherButtonGoesRoundAndRainPutsAFireOut) {
  const GlobalSetting& global = GlobalSetting::Instance();
  // The round starts from mode 0, so the first tap gives 1. It stops at 2 and not at 0, as the
  // crates below need weather that stays on.
  for (const int mode : {1, 2, 0, 1, 2}) {
    player.Tap("Weather");
    EXPECT_EQ(global.snowContainer->Active(), mode == GlobalSetting::kSnow);
    EXPECT_EQ(global.rainContainer->Active(), mode == GlobalSetting::kRain);
    EXPECT_EQ(global.ambientSource->clip, global.ambientClips[mode]);
    EXPECT_TRUE(global.ambientSource->IsPlaying());
  }

  // It is a matter of chance, and a crate left alone burns for nearly a minute.
  std::vector<Thing> crates;
  for (int i = 0; i < 6; ++i) crates.push_back(player.Spawn("Crate", {3 + 1.5f * float(i), 0.4f}));
  for (const Thing& crate : crates) crate->Send(&IIgnite::Ignite);
  const auto burns = [](const Thing& crate) { return crate.Get<Properties>().isOnFire; };
  ASSERT_TRUE(std::ranges::all_of(crates, burns));
  // One crate going out is enough. Six of them improve the odds, and 25 s is too short for a fire
  // to end by itself.
  EXPECT_TRUE(player.WaitUntil([&] { return !std::ranges::all_of(crates, burns); }, 25s));
}

TEST_F(Props, InTheHallTheWeatherIsSeenOnlyThroughTheWindows) {
  const auto order = [](const char* layer) {
    return CurrentScene().Find(layer)->Require<SpriteRenderer>().sortingOrder;
  };
  // The sheets are searched for among inactive objects too, because a container is switched off
  // while its weather isn't on.
  for (const Object* weather : {GlobalSetting::Instance().snowContainer, GlobalSetting::Instance().rainContainer})
    for (const SpriteRenderer* sheet : weather->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
      EXPECT_GT(sheet->sortingOrder, order("maps/hall/skyline"));
      EXPECT_LT(sheet->sortingOrder, order("maps/hall/ground_floor"));
      EXPECT_LT(sheet->sortingOrder, order("maps/hall/upper_floor"));
    }
}

}  // namespace
}  // namespace kavit
