/*
 * Keeps the delayed calls, tweens and coroutines of actors, and runs those that are due. An
 * Actor's methods hand the work to the current scene's Scheduler, which stores it as a Task on the
 * heap and returns a Job that can end it. Ending a task only marks it or changes its owner's
 * epoch; the passes free it later, so callbacks may cancel or add work while a list is walked. The
 * loops go by index, as an added entry can move the vector, while the tasks themselves stay put.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/scene.h"

namespace kavit {
namespace {

/// A frame's length is a rounded float, so six frames of 1/60 s may fall a hair short of 0.1 s.
constexpr double kTolerance = 1e-6;
/// After a longer stall a repeating timer skips what it missed.
constexpr int kMostCatchUps = 32;

}  // namespace

// A task notes its owner's epoch for its kind when it is made. Once that number changes, earlier
// tasks of the kind count as ended, without a search through the lists.
struct Task : Tracked {
  Task(Actor& actor, Actor::Kind kind) : owner(actor), kind(kind), epoch(actor.epochs[kind]) {}

  bool Ended() const { return stopped || !owner || owner->epochs[kind] != epoch; }
  // An owner that is marked destroyed but still exists keeps its tasks from running, though they
  // have not ended yet.
  bool MayRun() const { return !Ended() && !owner->Destroyed(); }

  Ref<Actor> owner;
  Actor::Kind kind;
  uint32_t epoch;
  bool stopped = false;
};

struct Scheduler::TimerTask : Task {
  using Task::Task;
  float period = 0;
  std::function<void()> action;
};

struct Scheduler::TweenTask : Task {
  using Task::Task;
  double start = 0;
  TweenOptions options;
  std::function<void(float)> apply;
};

struct Scheduler::RoutineTask : Task {
  RoutineTask(Actor& actor, Routine routine) : Task(actor, Actor::Routines), routine(std::move(routine)) {}
  Routine routine;
  RoutineProgress progress;
};

Job::Job(Task& task) : task(task) {}
bool Job::Running() const { return task && !task->Ended(); }
// Only sets the flag: freeing the task here could destroy the very function that is calling
// Cancel.
void Job::Cancel() {
  if (task) task->stopped = true;
}

// The period of 0 makes Fire stop the timer at its first call.
Job Actor::After(float seconds, std::function<void()> action, TimeBase time) {
  return EveryAfter(seconds, 0, std::move(action), time);
}
Job Actor::Every(float period, std::function<void()> action, TimeBase time) {
  return EveryAfter(period, period, std::move(action), time);
}
Job Actor::EveryAfter(float delay, float period, std::function<void()> action, TimeBase time) {
  return CurrentScene().scheduler.AddTimer(*this, delay, period, std::move(action), time);
}
Job Actor::EverySince(double start, float period, std::function<void()> action, TimeBase time) {
  return CurrentScene().scheduler.AddTimerSince(*this, start, period, std::move(action), time);
}
Job Actor::Tween(TweenOptions options, std::function<void(float)> apply) {
  return CurrentScene().scheduler.AddTween(*this, std::move(options), std::move(apply));
}
Job Actor::Start(Routine routine) { return CurrentScene().scheduler.AddRoutine(*this, std::move(routine)); }

// Replaces the whole record of the started routine, which nested routines share, so that the next
// Resume goes straight to the coroutine that waits, however deep it lies.
void Wait::await_suspend(Routine::Handle routine) const {
  *routine.promise().progress = {routine, *this, Time::Now(base) + seconds, Time::Frame()};
}

Scheduler::Scheduler(const Clock& clock) : clock(clock) {}
// Defined here, where the task types are complete, as unique_ptr needs them to delete the tasks.
Scheduler::~Scheduler() = default;

Job Scheduler::AddTimer(Actor& owner, float delay, float period, std::function<void()> action, TimeBase base) {
  return Add(owner, clock.Now(base) + delay, period, std::move(action), base);
}

Job Scheduler::AddTimerSince(Actor& owner, double start, float period, std::function<void()> action, TimeBase base) {
  // Step by step, as a running timer adds its period, so that the sum is rounded the same way.
  double due = start + period;
  // With start 0, period 0.5 and timers run until 1.2, due goes 0.5, 1.0, 1.5. A period of 0 would
  // never leave the loop.
  if (period > 0)
    while (due <= timersRanUntil[int(base)]) due += period;
  return Add(owner, due, period, std::move(action), base);
}

Job Scheduler::Add(Actor& owner, double due, float period, std::function<void()> action, TimeBase base) {
  auto task = std::make_unique<TimerTask>(owner, Actor::Timers);
  task->period = period;
  task->action = std::move(action);
  timers.push_back({due, base, owner.Life(), std::move(task)});
  return Job(*timers.back().task);
}

Job Scheduler::AddTween(Actor& owner, TweenOptions options, std::function<void(float)> apply) {
  TweenTask& tween = *tweens.emplace_back(std::make_unique<TweenTask>(owner, Actor::Tweens));
  tween.start = clock.Now(options.time) + options.delay;
  tween.options = std::move(options);
  tween.apply = std::move(apply);
  return Job(tween);
}

// The routine runs up to its first wait here, before it is listed. Its promise points to the
// progress inside the heap task, which stays in place when the vector grows.
Job Scheduler::AddRoutine(Actor& owner, Routine routine) {
  auto task = std::make_unique<RoutineTask>(owner, std::move(routine));
  task->routine.handle.promise().progress = &task->progress;
  task->progress.innermost = task->routine.handle;
  Resume(*task);
  return Job(*routines.emplace_back(std::move(task)));
}

void Scheduler::RunTimers() {
  // Set before any action runs, so that EverySince called from an action skips the due times this
  // pass covers.
  for (const TimeBase base : {TimeBase::Game, TimeBase::Real}) timersRanUntil[int(base)] = clock.Now(base) + kTolerance;
  bool anyEnded = false;
  for (size_t i = 0, count = timers.size(); i < count; ++i) {
    const double now = clock.Now(timers[i].base) + kTolerance;
    if (timers[i].owner.Alive() && (timers[i].due > now || Fire(i, now))) continue;
    timers[i].task.reset();
    anyEnded = true;
  }
  if (anyEnded) std::erase_if(timers, [](const Timer& timer) { return !timer.task; });
}

/// Returns whether the timer goes on. Goes by index, since an action may add timers.
bool Scheduler::Fire(size_t index, double now) {
  TimerTask& task = *timers[index].task;
  double due = timers[index].due;
  for (int calls = 1; due <= now && task.MayRun(); ++calls) {
    // A timer without a period has ended before its action runs, so its Job no longer counts as
    // running in there.
    task.stopped = task.period <= 0;
    // After a stall of 10 s, a period of 0.1 s gives 31 calls that each move due on by 0.1; the
    // 32nd sets it to 0.1 beyond now, which ends the loop.
    due = (calls < kMostCatchUps ? due : now) + task.period;
    Guarded(*task.owner, task.action);
  }
  timers[index].due = due;
  return !task.Ended();
}

void Scheduler::RunTweens() {
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenTask& tween = *tweens[i];
    const double now = clock.Now(tween.options.time) + kTolerance;
    if (tween.MayRun() && now >= tween.start) Guarded(*tween.owner, [&] { Advance(tween, now); });
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->Ended(); });
}

void Scheduler::Advance(TweenTask& tween, double now) {
  const TweenOptions& options = tween.options;
  // With 2 seconds a loop and 3 loops, 2.5 s after the start is 1.25 loops: loop 1 at t 0.25,
  // which yoyo turns into 0.75. Without a length, a finite number of loops counts as run at once.
  const double loopsRun = options.seconds > 0 ? (now - tween.start) / options.seconds : std::abs(options.loops);
  tween.stopped = options.loops >= 0 && loopsRun >= options.loops;
  // The end is the last loop at t 1, not another loop at t 0, so two yoyo loops finish at 0.
  const int64_t loop = tween.stopped ? options.loops - 1 : int64_t(loopsRun);
  const float t = tween.stopped ? 1 : float(loopsRun - double(loop));
  // Read before apply, which may cancel the tween and so set stopped; onDone is not called then.
  const bool finished = tween.stopped;
  tween.apply(Eased(options.ease, options.yoyo && loop % 2 == 1 ? 1 - t : t));
  if (finished && options.onDone) options.onDone();
}

void Scheduler::ResumeRoutines(Moment moment) {
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineTask& task = *routines[i];
    const RoutineProgress& progress = task.progress;
    if (progress.wait.moment != moment || !task.MayRun()) continue;
    // NextFrame() is due at once, so only the frame number holds it back until the next frame.
    // Waits for the other two moments ignore this test.
    const bool early =
        progress.waitingSinceFrame == clock.Frame() || progress.due > clock.Now(progress.wait.base) + kTolerance;
    if (moment != Moment::AfterUpdate || !early) Resume(task);
  }
}

void Scheduler::Resume(RoutineTask& task) {
  task.progress.innermost.resume();
  // A nested routine that ends passes control to its caller within the same resume, so the
  // outermost handle tells whether all of it is done.
  if (!task.routine.handle.done()) return;
  task.stopped = true;
  if (task.owner) Guarded(*task.owner, [&] { task.routine.await_resume(); });
}

// Each task leaves the vector before it is destroyed, so its destructors may add entries and move
// the rest.
void Scheduler::DropEndedRoutines() {
  // By index: a local's destructor may start another routine.
  for (size_t i = 0; i < routines.size(); ++i)
    if (routines[i]->Ended()) std::exchange(routines[i], nullptr).reset();
  std::erase(routines, nullptr);
}

}  // namespace kavit
