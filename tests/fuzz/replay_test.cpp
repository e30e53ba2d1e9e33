/*
 * Makes one test of each fuzz target, which runs the seeds it makes and then the files kept in its
 * folder, and fails if a run gives anything back.
 */
#include "fuzz/fuzz_targets.h"
#include "play/play.h"

namespace kavit {
namespace {

class Fuzzing : public Play, public testing::WithParamInterface<FuzzTarget> {};

/// tests/fuzz/inputs/TARGET holds what once did harm, each file named for what it did.
TEST_P(Fuzzing, SeedsAndFormerFindingsDoNoHarm) {
  const FuzzTarget& target = GetParam();
  const std::vector<std::string> seeds = target.makeSeeds(player);
  // Without seeds the loop below would pass without having run anything.
  ASSERT_THAT(seeds, testing::Not(testing::IsEmpty()));
  for (const std::string& seed : seeds) EXPECT_THAT(target.Run(player, seed), testing::IsEmpty());
  for (const Path& file : ListFiles(Path(KAVIT_TESTS_FOLDER) / "fuzz/inputs" / target.name))
    EXPECT_THAT(target.Run(player, ReadTextFile(file)), testing::IsEmpty()) << file;
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavit
