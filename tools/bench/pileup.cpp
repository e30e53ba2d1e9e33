#include "bench/game_bench.h"
#include "core/objects_helper.h"

namespace kavit {
namespace {

/// Two files of five jeeps meet head on at full throttle.
void pileup(benchmark::State& state) {
  Player player;
  player.Open("Default");
  std::vector<Thing> jeeps;
  for (const float facing : {1.0f, -1.0f}) {
    for (int place = 0; place < 5; ++place) {
      jeeps.push_back(player.Spawn("Jeep", {50 - facing * (10 + 8 * place), 1.3f}));
      jeeps.back()->SetLocalScale({facing, 1});
    }
  }
  player.Look({50, 4}, 14);
  for (const Thing& jeep : jeeps) ObjectsHelper::Activate(*jeep);
  player.Wait(Duration(2));
  MeasurePlay(state, player, [&] { player.Wait(Duration(6)); });
}
GAME_BENCHMARK(pileup);

}  // namespace
}  // namespace kavit
