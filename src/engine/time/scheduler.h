#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/time/actor.h"

namespace kavit {

/// Runs every Actor's timers, tweens and routines.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock);
  ~Scheduler();

  Job AddTimer(Actor& owner, float delay, float period, std::function<void()> action, TimeBase base);
  /// Due at `start` plus whole periods, as a timer added at `start` would be, skipping those that the timers passed.
  Job AddTimerSince(Actor& owner, double start, float period, std::function<void()> action, TimeBase base);
  Job AddTween(Actor& owner, TweenOptions options, std::function<void(float)> apply);
  Job AddRoutine(Actor& owner, Routine routine);

  void RunTimers();
  void RunTweens();
  void ResumeRoutines(Moment moment);
  /// Frees the routines that have ended, and with them their locals.
  void DropEndedRoutines();

 private:
  struct TimerTask;
  struct TweenTask;
  struct RoutineTask;
  /// What is tested every frame lies side by side: a crowd has tens of thousands of timers.
  struct Timer {
    double due;
    TimeBase base;
    Lifetime owner;
    std::unique_ptr<TimerTask> task;
  };

  bool Fire(size_t index, double now);
  Job Add(Actor& owner, double due, float period, std::function<void()> action, TimeBase base);
  static void Advance(TweenTask& tween, double now);
  static void Resume(RoutineTask& task);

  const Clock& clock;
  std::vector<Timer> timers;
  std::array<double, 2> timersRanUntil{-INFINITY, -INFINITY};  ///< By time base: what a due time must be beyond.
  std::vector<std::unique_ptr<TweenTask>> tweens;
  std::vector<std::unique_ptr<RoutineTask>> routines;
};

}  // namespace kavit
