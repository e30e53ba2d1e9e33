/*
 * Fills the air with a grid of assorted things and measures eight seconds of their fall, once as
 * they are and once with each told to ignite beforehand.
 */
#include "content/catalogue.h"
#include "core/messages.h"
#include "engine/scene/template.h"
#include "game_bench.h"

namespace kavit {
namespace {

/// 480 plain things rain into one heap, all in view.
void HeapUp(benchmark::State& state, bool burning) {
  constexpr int kPlainThings = 24, kColumns = 10;
  Player player;
  player.Open("Default");
  player.Look({20, 6}, 10);
  const std::vector<const Template*> things = SaveIndex();
  // Twenty of each kind, ten to a row: the last, number 479, starts at column 9 and row 47, or
  // (32.3, 43.3).
  for (int i = 0; i < 20 * kPlainThings; ++i) {
    const Vec2 place(8 + i % kColumns * 2.7f, 1 + i / kColumns * 0.9f);
    // Cycles through entries 1 to 24 and passes over entry 0, so the index must hold at least 25.
    const Object& thing = Instantiate(*things[1 + i % kPlainThings], {.position = place});
    if (burning) thing.Send(&IIgnite::Ignite);
  }
  MeasurePlay(state, player, [&] { player.Wait(Duration(8)); });
}

void HeapOfThings(benchmark::State& state) { HeapUp(state, false); }
GAME_BENCHMARK(HeapOfThings);

void BurningHeapOfThings(benchmark::State& state) { HeapUp(state, true); }
GAME_BENCHMARK(BurningHeapOfThings);

}  // namespace
}  // namespace kavit
