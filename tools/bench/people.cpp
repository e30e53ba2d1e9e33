#include "content/things/people/figures.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game_bench.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

// clang-format off
const Template kStoreyFloor{"Floor", [](Scene& scene) -> Object& {
  Object& floor = scene.Create();
  floor.Add<BoxCollider>(Vec2(90, 1));
  return floor;
}};
// clang-format on

/// People stand in rows of a hundred, one above the other, all in view.
void crowd(benchmark::State& state) {
  constexpr int kPerRow = 100;
  constexpr float kGap = 0.8f, kLeft = 5, kStorey = 4, kMiddle = kLeft + kGap * kPerRow / 2;
  Player player;
  player.Open("Default");
  for (int i = 0; i < state.range(0); ++i) {
    const float floor = kStorey * float(i / kPerRow);
    if (i > 0 && i % kPerRow == 0) Instantiate(kStoreyFloor, {.position = Vec2(kMiddle, floor - 0.5f)});
    Instantiate(kHuman, {.position = Vec2(kLeft + kGap * float(i % kPerRow), floor + 1.05f)});
  }
  player.Look({kMiddle, 10}, 25);
  player.Frames(2);
  MeasurePlay(state, player, [&] { player.Wait(Duration(5)); });
}
GAME_BENCHMARK(crowd)->Arg(100)->Arg(400);

/// Dead people fall onto one heap, and bleed and break as they land.
void heap(benchmark::State& state) {
  Player player;
  player.Open("Default");
  player.Look({23, 5}, 7);
  for (int i = 0; i < state.range(0); ++i) {
    const int column = i % 10, row = i / 10;
    const Vec2 hips(20 + 0.7f * float(column) + 0.1f * float(row % 3), 2 + 2.2f * float(row));
    Instantiate(kHuman, {.position = hips}).GetInChildren<HumanController>()->KillSubtree();
  }
  player.Frames(2);
  MeasurePlay(state, player, [&] { player.Wait(Duration(5)); });
}
GAME_BENCHMARK(heap)->Arg(50);

}  // namespace
}  // namespace kavit
