#pragma once

#include <benchmark/benchmark.h>

#include "script/player.h"

namespace kavit {

/// Measures the frames that pass during `play`, rasterising aside, and reports:
///
///   ms_per_second         the time that they took for each second of play; above 1000 the game cannot keep up
///   solver_ms_per_second  how much of that went into the rigid-body library
///   worst_frame_ms        the longest frame
///   draw_calls            the most in any frame
///
/// The scene is set up first, and not measured: see crates.cpp.
void MeasurePlay(benchmark::State& state, Player& player, const std::function<void()>& play);

/// A scene changes as it is played, so it is played once.
#define GAME_BENCHMARK(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)

}  // namespace kavit
