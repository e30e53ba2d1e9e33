/*
 * Holds the limits that the benchmarks are to keep, and prints each beside what was measured. Rows
 * find their figures purely by text: the benchmark's name, a slash and its argument if it has one,
 * a space and the counter. Renaming a benchmark or a counter therefore means changing its string
 * here too, or its row silently drops out of the table.
 */
#include "bench/targets.h"

namespace kavit {
namespace {

// One row of the table. The limit applies to the figure itself or, if a divisor is named, to the
// quotient of the two.
struct Target {
  std::string_view promise;
  // Inclusive, so a limit of 0, as for allocations, is met by exactly 0.
  double atMost;
  std::string_view figure;
  // Empty in rows that leave it out.
  std::string_view dividedBy;  ///< For a ratio.
};

// clang-format off
constexpr Target kTargets[] = {
    {"10,000 different sprites: draw calls", 10, "TenThousandSprites drawCalls"},
    {"2,000 boxes piling up: frame over solver", 1.5, "BoxesPilingUp frameOverSolver"},
    {"2,000 boxes asleep: over piling up", 0.1, "BoxesAsleep cpu_ms", "BoxesPilingUp cpu_ms"},
    {"20,000 particles: ms a frame", 2, "TwentyThousandParticles cpu_ms"},
    {"A steady frame: allocations", 0, "SteadyFrame allocations"},

    {"Saving 1,000 jointed things: ms", 100, "SaveJointedThings/1000 real_ms"},
    {"Loading them: ms", 100, "LoadJointedThings/1000 real_ms"},
    {"Saving 4,000: over 1,000", 5, "SaveJointedThings/4000 cpu_ms", "SaveJointedThings/1000 cpu_ms"},
    {"Loading 4,000: over 1,000", 5, "LoadJointedThings/4000 cpu_ms", "LoadJointedThings/1000 cpu_ms"},
    {"Listing 500 saves: ms", 500, "ListSaves real_ms"},
    {"Loading 200 small mods: worst frame, ms", 33, "LoadMods/64 worst_frame_ms"},
    {"Loading 200 of 1,024 pixels: worst frame, ms", 33, "LoadMods/1024 worst_frame_ms"},

    {"100 people standing: frame over solver", 2.5, "crowd/100 ms_per_second", "crowd/100 solver_ms_per_second"},
    {"100 people standing: draw calls", 30, "crowd/100 draw_calls"},
    {"400 people standing: over 100", 4.6, "crowd/400 ms_per_second", "crowd/100 ms_per_second"},
    {"50 people on a heap: frame over solver", 4, "heap/50 ms_per_second", "heap/50 solver_ms_per_second"},

    {"Firefight: ms a second", 500, "firefight ms_per_second"},
    {"Firefight: worst frame, ms", 33, "firefight worst_frame_ms"},
    {"Chain of bombs: ms a second", 500, "chain ms_per_second"},
    {"Chain of fuel barrels: ms a second", 500, "FuelChain ms_per_second"},
    {"Chain of bombs: worst frame, ms", 33, "chain worst_frame_ms"},
    {"Chain of bombs: effects left over", 0, "chain effects_left"},
    {"200 machines: frame over solver", 2, "contraption ms_per_second", "contraption solver_ms_per_second"},
    {"200 machines: worst frame, ms", 16, "contraption worst_frame_ms"},
    {"10 jeeps crashing: frame over solver", 2, "pileup ms_per_second", "pileup solver_ms_per_second"},
    {"10 jeeps crashing: worst frame, ms", 16, "pileup worst_frame_ms"},
    {"200 lamps in rain: draw calls added", 5, "night draw_calls_added"},
    {"200 lamps in rain: worst frame, ms", 4, "night worst_frame_ms"},

    {"Start to main menu: ms", 1000, "StartToMainMenu real_ms"},
    {"Menu to map, beyond the wipe: ms", 500, "MenuToMap change_ms"},
    {"Firefight at night, drawn at 1280 x 720: ms a frame", 33.3, "FirefightOnScreen frame_ms"},
    {"400 people: MB", 400, "MemoryOfACrowd resident_mb"},
    {"100 rounds of spawn, blow up and clear: MB gained", 0.5, "RoundsOfMayhem gained_mb"},
    {"50 changes of scene: MB gained", 0.5, "ChangesOfScene gained_mb"},
    {"300 people on a heap: ms until it pauses", 1000, "OverloadedHeap pause_ms"},
    {"300 people on a heap: ms until it clears", 1000, "OverloadedHeap clear_ms"},
};
// clang-format on

}  // namespace

// A missed target only marks its row; nothing is returned to the caller.
void PrintTargets(const Figures& figures) {
  fmt::print("\n{:<56}{:>10}{:>10}\n", "", "measured", "at most");
  for (const Target& target : kTargets) {
    // Figures compares with std::less<>, so a string_view can be looked up without building a
    // string. An empty dividedBy finds nothing, which the next line does not take for a missing
    // figure.
    const auto figure = figures.find(target.figure), divisor = figures.find(target.dividedBy);
    // A run may be filtered to a few benchmarks, so a row needs its figure, and its divisor if it
    // names one, to have been measured.
    if (figure == figures.end() || (!target.dividedBy.empty() && divisor == figures.end())) continue;
    // For example, 0.4 ms asleep over 5 ms piling up gives 0.08, within the limit of 0.1.
    const double value = figure->second / (target.dividedBy.empty() ? 1 : divisor->second);
    // The comparison uses the unrounded value: 1.504 against 1.5 prints as 1.50 and is still
    // marked as missed.
    fmt::print("{:<56}{:>10.2f}{:>10.2f}{}\n", target.promise, value, target.atMost,
               value > target.atMost ? "  MISSED" : "");
  }
}

}  // namespace kavit
