#include "monkey/monkey.h"

#include "play/play.h"

namespace kavit {
namespace {

class RandomPlay : public testing::TestWithParam<uint64_t> {};

/// `kavit-monkey --seed N --trace` plays the same game, and goes on for longer.
TEST_P(RandomPlay, FindsNoFault) {
  Player player({.screenSize = {1280, 720}, .seed = GetParam()});
  EXPECT_EQ(Monkey(player, GetParam()).Play(3min), "");
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range<uint64_t>(1, 5));

}  // namespace
}  // namespace kavit
