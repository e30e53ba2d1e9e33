/*
 * Counts frames through the player's onFrame hook, which is set only around the play, then turns
 * the totals into counters on the benchmark's state.
 */
#include "bench/game_bench.h"

#include "app/app.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"

namespace kavit {

void MeasurePlay(benchmark::State& state, Player& player, const std::function<void()>& play) {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  Milliseconds total{0};
  Milliseconds worst{0};
  int frames = 0;
  int drawCalls = 0;
  player.onFrame = [&](Milliseconds time) {
    total += time;
    worst = std::max(worst, time);
    ++frames;
    drawCalls = std::max(drawCalls, Service<Graphics>().Stats().drawCalls);
  };
  // The solver's time is a running total that already includes the setup, so only the difference
  // counts.
  const auto solverBefore = Service<Physics>().SolverTime();
  while (state.KeepRunning()) play();
  const Milliseconds solver = Service<Physics>().SolverTime() - solverBefore;
  // The callback holds references to locals of this function, and the player outlives the call.
  player.onFrame = nullptr;

  if (const auto errors = player.TakeErrors(); !errors.empty()) return state.SkipWithError(errors[0].c_str());
  // Seconds of play, not of wall clock: at 60 frames a second, 300 frames would be 5, however long
  // they took.
  const double seconds = static_cast<double>(frames) / App::kFramesPerSecond;
  state.counters["ms_per_second"] = total.count() / seconds;
  state.counters["solver_ms_per_second"] = solver.count() / seconds;
  state.counters["worst_frame_ms"] = worst.count();
  state.counters["draw_calls"] = drawCalls;
}

}  // namespace kavit
