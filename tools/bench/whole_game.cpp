#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/allocations.h"
#include "bench/game_bench.h"
#include "content/things/breakables/breakables.h"
#include "content/things/explosives/explosives.h"
#include "content/things/people/figures.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "machines/explosives/detonator.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

constexpr double kMegabyte = 1e6;

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return double(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double ResidentMegabytes() {
  malloc_trim(0);  // What earlier benchmarks have freed.
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * double(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// What the heap gains over `rounds`, once as many as a fifth of that have filled the caches.
void MeasureGrowth(benchmark::State& state, int rounds, const std::function<void()>& round) {
  for (int i = 0; i < rounds / 5; ++i) round();
  const double before = HeapMegabytes();
  while (state.KeepRunning())
    for (int i = 0; i < rounds; ++i) round();
  state.counters["gained_mb"] = HeapMegabytes() - before;
}

void ClearEverything(Player& player) {
  if (!player.CanTap("Clear everything")) player.Tap("Clear");
  player.Tap("Clear everything");
  player.Tap("Clear everything");
}

/// Up to the first picture, which starts the graphics driver and compiles the shaders.
void StartToMainMenu(benchmark::State& state) {
  std::optional<Player> player;
  for (auto _ : state) {
    player.emplace();
    Service<Graphics>().Screenshot();
  }
}
GAME_BENCHMARK(StartToMainMenu);

/// All the work from the main menu into the map; the rest of that time is the wipe.
void MenuToMap(benchmark::State& state) {
  Player player;
  Duration work{0};
  player.onFrame = [&](Duration time) { work += time; };
  for (auto _ : state) player.Open("Default");
  state.counters["change_ms"] = work / 1ms;
}
GAME_BENCHMARK(MenuToMap);

/// People stand about among crates. The median, as now and then somebody blinks.
void SteadyFrame(benchmark::State& state) {
  Player player;
  player.Open("Default");
  player.Look({14, 3}, 6);
  for (int i = 0; i < 10; ++i) Instantiate(i % 2 ? kHuman : kCrate, {.position = Vec2(10 + i, 1.05f)});
  player.Wait(5s);
  std::array<std::int64_t, 300> allocations{};
  while (state.KeepRunning()) {
    for (std::int64_t& count : allocations) {
      const std::int64_t before = AllocationCount();
      player.Frames(1);
      count = AllocationCount() - before;
    }
  }
  std::ranges::sort(allocations);
  state.counters["allocations"] = double(allocations[allocations.size() / 2]);
  state.counters["most_allocations"] = double(allocations.back());
}
GAME_BENCHMARK(SteadyFrame);

/// The whole process, with its software rasteriser.
void MemoryOfACrowd(benchmark::State& state) {
  Player player({.screenSize = {1280, 720}});
  player.Open("Default");
  player.Look({50, 10}, 30);
  for (int i = 0; i < 400; ++i) Instantiate(kHuman, {.position = Vec2(5 + i % 100 * 0.9f, 1.05f + i / 100 * 2.2f)});
  for (auto _ : state) player.Wait(3s);
  Service<Graphics>().Screenshot();
  state.counters["resident_mb"] = ResidentMegabytes();
  state.counters["heap_mb"] = HeapMegabytes();
}
GAME_BENCHMARK(MemoryOfACrowd);

void RoundsOfMayhem(benchmark::State& state) {
  Player player;
  player.Open("Default");
  player.Look({12, 3}, 6);
  MeasureGrowth(state, 100, [&] {
    for (int i = 0; i < 6; ++i) Instantiate(i % 2 ? kHuman : kCrate, {.position = Vec2(10 + i * 0.8f, 1.05f)});
    Instantiate(kDynamite, {.position = Vec2(12, 0.2f)}).Require<Detonator>().DelayedDetonate();
    player.Wait(2s);
    ClearEverything(player);
    player.Wait(6s);
  });
}
GAME_BENCHMARK(RoundsOfMayhem);

void ChangesOfScene(benchmark::State& state) {
  Player player;
  MeasureGrowth(state, 25, [&] {
    player.Open("Default");
    player.Spawn("Human", {10, 1.1f});
    player.Key("Esc");
    player.Tap("Main menu");
    player.Wait(2s);
  });
}
GAME_BENCHMARK(ChangesOfScene);

/// Frames take as long as they take, so the game runs all the steps that it allows itself in each.
void OverloadedHeap(benchmark::State& state) {
  Player player;
  player.Open("Default");
  player.Look({23, 5}, 7);
  player.Tap("Clear");
  for (int i = 0; i < 300; ++i) Instantiate(kHuman, {.position = Vec2(20 + i % 20 * 0.4f, 2 + i / 20 * 2.2f)});
  player.Wait(3s);

  player.frameTime = 100ms;
  Duration waited{0};
  player.onFrame = [&](Duration time) { waited += time; };
  while (state.KeepRunning()) {
    player.Key("Space");
    player.WaitUntil([] { return Time::Paused(); });
    state.counters["pause_ms"] = waited / 1ms;

    player.Key("Space");
    player.WaitUntil([] { return Time::Scale() == 1; });
    player.Tap("Clear everything");
    waited = {};
    player.Tap("Clear everything");
    state.counters["clear_ms"] = waited / 1ms;
  }
  if (CurrentScene().FindFirst<HumanController>()) state.SkipWithError("the heap is still there");
}
GAME_BENCHMARK(OverloadedHeap);

}  // namespace
}  // namespace kavit
