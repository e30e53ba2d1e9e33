#pragma once

#include <array>
#include <functional>

#include "engine/math/easing.h"
#include "engine/scene/ref.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace kavit {

struct Task;

/// A handle on a timer, tween or routine. Dropping it cancels nothing.
class Job {
 public:
  Job() = default;
  explicit Job(Task& task);

  bool Running() const;
  /// Harmless when it has ended. A cancelled tween stays where it is and does not call `onDone`.
  void Cancel();

 private:
  Ref<Task> task;
};

struct TweenOptions {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  TimeBase time = TimeBase::Game;
  float delay = 0;
  int loops = 1;      ///< Negative for ever.
  bool yoyo = false;  ///< Every second loop runs backwards.
  std::function<void()> onDone;
};

/// Something that does things later: every component, and any service that derives from it. Its timers, tweens and
/// routines end when it is destroyed or when it stops them; being disabled or inactive does not stop them.
class Actor : public Tracked {
 public:
  Job After(float seconds, std::function<void()> action, TimeBase time = TimeBase::Game);
  /// First after one period. A period shorter than a frame catches up within it.
  Job Every(float period, std::function<void()> action, TimeBase time = TimeBase::Game);
  Job EveryAfter(float delay, float period, std::function<void()> action, TimeBase time = TimeBase::Game);
  /// On the times that an `Every` begun at `start` would keep, from the first that the timers have not passed yet: a
  /// timer that only acts now and then can be stopped in between and begun again without losing its beat.
  Job EverySince(double start, float period, std::function<void()> action, TimeBase time = TimeBase::Game);
  /// Calls `apply` each frame with the eased progress, ending on exactly 1.
  Job Tween(TweenOptions options, std::function<void(float)> apply);
  /// Runs the routine at once, up to its first wait.
  Job Start(Routine routine);

  void StopTimers() { ++epochs[Timers]; }
  void StopTweens() { ++epochs[Tweens]; }
  void StopRoutines() { ++epochs[Routines]; }

  /// True from Destroy() until the end of the frame, when handles to it empty.
  bool Destroyed() const { return destroyed; }

 private:
  friend class Object;
  friend class Scheduler;
  friend struct Task;
  enum Kind { Timers, Tweens, Routines };

  std::array<uint32_t, 3> epochs{};  ///< A task runs only while its kind's count is what it was at the start.
  bool destroyed = false;
};

}  // namespace kavit
