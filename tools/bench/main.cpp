/*
 * Runs the benchmarks chosen on the command line with a reporter that prints results and also
 * gathers them by name, then hands the gathered figures to the table of targets.
 */
#include <benchmark/benchmark.h>

#include "bench/targets.h"
#include "engine/platform/heap.h"

namespace {

/// Prints each result as usual, and keeps it for the table.
class Collector final : public benchmark::ConsoleReporter {
 public:
  Collector() : ConsoleReporter(OO_None) {}

  kavit::Figures figures;

 private:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // A failed run leaves no figures, so the table passes over its rows.
      if (run.error_occurred) continue;
      const std::string& arguments = run.run_name.args;
      // Makes "crowd/100" of the function crowd and the argument 100, which is how the table of
      // targets spells it.
      const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
      // Accumulated times are in seconds over all iterations: 1.5 s over 300 iterations gives 5
      // ms.
      figures[name + " cpu_ms"] = 1000 * run.cpu_accumulated_time / double(run.iterations);
      figures[name + " real_ms"] = 1000 * run.real_accumulated_time / double(run.iterations);
      for (const auto& [counter, value] : run.counters) figures[name + " " + counter] = value;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Comes before Initialize, which removes the flags it recognises from argv.
  kavit::RestartWithLargePages(argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  kavit::PrintTargets(collector.figures);
}
