/*
 * Tests the routines, timers and tweens that a component starts, which run on game time unless
 * real time is asked for. Time::SetScale(0) stops game time alone. The Job that a start returns
 * can cancel the work or tell whether it still runs.
 */
#include "engine/engine_test.h"

namespace kavit {
namespace {

using Timing = EngineTest;

struct Counter final : Component {
  Routine Rest() { co_await Seconds(0.5f); }
  // The pointer is a parameter and so lives in the coroutine's frame; its use count tells whether
  // that frame was freed.
  Routine Count(std::shared_ptr<int> count) {
    for (;; ++*count) co_await Rest();
  }
  Routine Fail() {
    co_await NextStep();
    throw std::runtime_error("failed");
  }
  Routine AwaitFailure() { co_await Fail(); }
};

TEST_F(Timing, ARoutineWaitsOnGameTimeAndDiesWithItsOwner) {
  const auto count = std::make_shared<int>(0);
  Counter& counter = scene.Create().Add<Counter>();
  const Job job = counter.Start(counter.Count(count));
  Wait(1.1f);
  Time::SetScale(0);
  Wait(2);
  // Counted at 0.5 and 1.0 s. The third rest has barely begun when game time stops, and two more
  // real seconds do not finish it.
  EXPECT_EQ(*count, 2);

  counter.Owner().Destroy();
  Frames(1);
  EXPECT_FALSE(job.Running());
  EXPECT_EQ(count.use_count(), 1) << "its locals are freed";
}

TEST_F(Timing, WhatAnInnerRoutineThrowsIsLogged) {
  Counter& counter = scene.Create("Thing").Add<Counter>();
  counter.Start(counter.AwaitFailure());
  Wait(0.1f);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Thing.Counter: failed"));
}

TEST_F(Timing, FastTimersCatchUpAndOnlyRealTimeRunsWhilePaused) {
  Counter& counter = scene.Create().Add<Counter>();
  int ticks = 0, realTicks = 0;
  counter.Every(0.01f, [&] { ++ticks; });
  counter.Every(
      0.5f, [&] { ++realTicks; }, TimeBase::Real);
  Wait(1);
  Time::SetScale(0);
  Wait(1);
  counter.StopTimers();
  Wait(1);
  // The timer is faster than the steps of 0.02 s, so it must fire twice in a step to reach 100.
  // The real one fires at 0.5, 1, 1.5 and 2 s, half of that while paused, and not after
  // StopTimers.
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(realTicks, 4);
}

TEST_F(Timing, ATimerBegunAgainSinceAMomentKeepsTheBeatOfOneThatNeverStopped) {
  Counter& counter = scene.Create().Add<Counter>();
  const double start = Time::Now();
  std::vector<double> steady, resumed;
  counter.Every(0.3f, [&] { steady.push_back(Time::Now()); });
  Job job = counter.EverySince(start, 0.3f, [&] { resumed.push_back(Time::Now()); });
  Wait(0.5f);
  job.Cancel();
  Wait(0.5f);
  counter.EverySince(start, 0.3f, [&] { resumed.push_back(Time::Now()); });
  Wait(0.7f);
  ASSERT_EQ(steady.size(), 5u);
  // The beats fall at 0.3, 0.6, 0.9, 1.2 and 1.5 s. Begun again at 1.0 s, the timer goes on at 1.2
  // and not 1.3, and the two beats it missed are not made up.
  EXPECT_THAT(resumed, testing::ElementsAre(steady[0], steady[3], steady[4]));
}

TEST_F(Timing, ATweenEndsExactlyUnlessCancelled) {
  Counter& counter = scene.Create().Add<Counter>();
  float finished = -1, cancelled = -1;
  int done = 0;
  counter.Tween({.seconds = 0.3f, .ease = Ease::OutElastic, .onDone = [&] { ++done; }}, [&](float t) { finished = t; });
  Job job = counter.Tween({.seconds = 1, .ease = Ease::Linear, .delay = 0.25f, .onDone = [&] { ++done; }},
                          [&](float t) { cancelled = t; });
  Wait(0.5f);
  job.Cancel();
  Wait(1);
  EXPECT_EQ(finished, 1);
  // 0.5 s less the delay of 0.25 s leaves a quarter of the one-second tween. Cancelling it does
  // not call its onDone.
  EXPECT_NEAR(cancelled, 0.25f, 1e-3);
  EXPECT_EQ(done, 1);
}

TEST(Easing, EveryKindRunsFromZeroToOneWithoutAJump) {
  for (int kind = 0; kind < int(Ease::Zero); ++kind)
    for (int i = 0; i < 1000; ++i)
      ASSERT_NEAR(Eased(Ease(kind), i / 1000.0f), Eased(Ease(kind), (i + 1) / 1000.0f), 0.05f) << kind << " at " << i;
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
}  // namespace kavit
