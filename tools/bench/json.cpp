/*
 * Times the writing of a record of 1,000 entries as JSON and the reading of the same text, both
 * through the Describe methods that name each struct's fields.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/json_record.h"

namespace kavit {
namespace {

/// About as much as a save holds for one thing.
struct Entry {
  std::string name = "Wooden wheel";
  std::vector<Vec3> vectors = std::vector(10, Vec3(12.345678f, -0.1f, 1));
  std::vector<int> numbers = std::vector(30, 1234);

  void Describe(JsonFields& field) { field("name", name)("vectors", vectors)("numbers", numbers); }
};

struct Thousand {
  std::vector<Entry> entries = std::vector<Entry>(1000);

  void Describe(JsonFields& field) { field("entries", entries); }
};

void JsonWrite1000Records(benchmark::State& state) {
  // Built outside the loop, so that filling the vectors is not timed.
  const Thousand record;
  while (state.KeepRunning()) benchmark::DoNotOptimize(WriteRecord(record));
}
BENCHMARK(JsonWrite1000Records)->Unit(benchmark::kMillisecond);

void JsonRead1000Records(benchmark::State& state) {
  // Written once beforehand, so that the loop times reading alone.
  const std::string text = WriteRecord(Thousand());
  while (state.KeepRunning()) benchmark::DoNotOptimize(ReadRecord<Thousand>(text));
  // The total over all iterations, from which the library derives a rate: 100 readings of 500,000
  // bytes count as 50,000,000.
  state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(JsonRead1000Records)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavit
