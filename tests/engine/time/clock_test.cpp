#include "engine/time/clock.h"

#include <gtest/gtest.h>

namespace kavit {
namespace {

using namespace std::chrono_literals;

// Five frames a second owe ten steps each; what the steps took before decides how many of them run.
TEST(Clock, SlowStepsAreCutToTheBudgetAndTimeSlowsWithThem) {
  struct Case {
    std::chrono::nanoseconds stepCost;
    int steps;
  };
  for (const auto [stepCost, steps] : {Case{0ms, 5}, Case{1ms, 5}, Case{20ms, 2}, Case{80ms, 1}, Case{2s, 1}}) {
    Clock clock;
    clock.StepsTook(1, stepCost);
    int run = 0;
    for (int frame = 0; frame < 10; ++frame) {
      const int due = clock.Advance(0.2f);
      clock.StepsTook(due, due * stepCost);
      run += due;
    }
    EXPECT_NEAR(run, 10 * steps, 1) << stepCost.count();
    EXPECT_NEAR(clock.Now(TimeBase::Game), run * Clock::kStep, Clock::kStep) << "game time keeps to the steps";
    EXPECT_NEAR(clock.Now(TimeBase::Real), 2, 1e-5);
  }
}

}  // namespace
}  // namespace kavit
