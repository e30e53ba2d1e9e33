#include "bench/game_bench.h"

namespace kavit {
namespace {

/// The plainest busy scene: a wall of crates, with another dragged through it.
void CrateThroughAWall(benchmark::State& state) {
  Player player;
  player.Open("Default");
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 20; ++column) player.Spawn("Crate", {10 + column * 0.7f, 0.35f + row * 0.66f});
  }
  const Thing ram = player.Spawn("Crate", {8, 0.35f});
  player.Look({14, 4}, 10);
  MeasurePlay(state, player, [&] { player.Drag(ram, {26, 1}, Duration(5)); });
}
GAME_BENCHMARK(CrateThroughAWall);

}  // namespace
}  // namespace kavit
