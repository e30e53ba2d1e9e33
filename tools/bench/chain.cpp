#include "content/things/breakables/breakables.h"
#include "content/things/explosives/explosives.h"
#include "content/things/people/figures.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game_bench.h"
#include "machines/explosives/detonator.h"

namespace kavit {
namespace {

/// 50 bombs set each other off among 25 people and 100 crates, all in view. Half are grenades; the others are a
/// `second` kind, whose centre rests at `height`.
void Chain(benchmark::State& state, const Template& second, float height) {
  constexpr int kBays = 25;
  constexpr float kBayWidth = 2.2f;
  Player player;
  player.Open("Default");
  player.Look({47, 10}, 18);
  std::vector<Thing> bombs;
  for (int bay = 0; bay < kBays; ++bay) {
    const float x = 20 + float(bay) * kBayWidth;
    Instantiate(kHuman, {.position = Vec2(x, 1.05f)});
    for (int level = 0; level < 4; ++level) Instantiate(kCrate, {.position = Vec2(x + 1.2f, 0.33f + level * 0.65f)});
    bombs.push_back(Instantiate(kGrenade, {.position = Vec2(x + 0.6f, 0.16f)}));
    bombs.push_back(Instantiate(second, {.position = Vec2(x - 0.42f, height)}));
  }
  player.Wait(Duration(1));

  MeasurePlay(state, player, [&] {
    // A blast throws some neighbours clear or is smothered, so the chain is lit again wherever it stops.
    for (const Thing& bomb : bombs) {
      if (!bomb.Exists()) continue;
      bomb.Get<Detonator>().DelayedDetonate();
      player.WaitUntil([&] { return !bomb.Exists(); });
    }
    player.Wait(Duration(3));
  });

  player.Wait(Duration(10));
  const auto& roots = CurrentScene().Roots();
  state.counters["effects_left"] = double(std::ranges::count_if(
      roots, [](const Object* root) { return root->GetInChildren<ParticleSystem>() && !root->GetInChildren<Body>(); }));
  state.counters["bodies_left"] = double(CurrentScene().FindAll<Body>().size());
}

void chain(benchmark::State& state) { Chain(state, kDynamite, 0.11f); }
GAME_BENCHMARK(chain);

/// Barrels set the whole heap on fire.
void FuelChain(benchmark::State& state) { Chain(state, kFuelBarrel, 0.46f); }
GAME_BENCHMARK(FuelChain);

}  // namespace
}  // namespace kavit
