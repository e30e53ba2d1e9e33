#include "content/things/firearms/firearms.h"
#include "content/things/people/figures.h"
#include "core/body/properties.h"
#include "engine/scene/scene.h"
#include "game_bench.h"
#include "machines/weapons/guns/gun.h"

namespace kavit {
namespace {

/// 10 miniguns fire into 25 people for 10 seconds, all in view. `objects_left_over` is how many more objects there are
/// once the dust has settled than there were before: stains and open wounds, less what was shot to pieces.
void Firefight(benchmark::State& state) {
  constexpr int kGuns = 10, kPeople = 25;
  Player player;
  player.Open("Default");
  player.Look({22, 4}, 10);
  for (int i = 0; i < kPeople; ++i) Instantiate(kHuman, {.position = Vec2(16 + i * 0.7f, 1.1f)});
  std::vector<Ref<Gun>> guns;
  for (int i = 0; i < kGuns; ++i) {
    // From above, so that those who have fallen stay under fire.
    const Vec2 place(9, 1 + i * 0.5f), target(17 + i * 1.6f, 0.4f);
    const Object& gun = Instantiate(kMinigun, {.position = place, .angle = AngleOf(target - place)});
    gun.Require<Properties>().Freeze();
    guns.push_back(gun.Require<Gun>());
  }
  player.Wait(Duration(1));
  const size_t objectsBefore = CurrentScene().ObjectCount();

  for (Gun* gun : guns) gun->PullTrigger();
  MeasurePlay(state, player, [&] { player.Wait(Duration(10)); });
  for (Gun* gun : guns) gun->ReleaseTrigger();
  player.Wait(Duration(15));
  state.counters["objects_left_over"] = double(CurrentScene().ObjectCount()) - double(objectsBefore);
}
GAME_BENCHMARK(Firefight)->Name("firefight");

}  // namespace
}  // namespace kavit
