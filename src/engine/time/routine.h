#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/time/clock.h"

namespace kavit {

struct RoutineProgress;

/// A procedure that waits between its steps: a member function that returns Routine and uses co_await on NextFrame(),
/// NextStep(), EndOfFrame(), Seconds(), RealSeconds() or another Routine. Run it with Actor::Start.
///
/// Take arguments by value (objects as Ref), and do not write one as a lambda with captures: they would not outlive
/// the first wait. Name a lambda in a local before passing it to something that is awaited; GCC 12 destroys such a
/// temporary twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineProgress* progress = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr thrown;

    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
    };
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    BackToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { thrown = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) const {
    handle.promise().progress = caller.promise().progress;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().thrown) std::rethrow_exception(handle.promise().thrown);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// The moments of a frame at which routines go on.
enum class Moment { AfterStep, AfterUpdate, EndOfFrame };

/// What a routine awaits.
struct Wait {
  Moment moment = Moment::AfterUpdate;
  float seconds = 0;
  TimeBase base = TimeBase::Game;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

/// Where a started routine stands.
struct RoutineProgress {
  std::coroutine_handle<> innermost;
  Wait wait;
  double due = 0;
  int64_t waitingSinceFrame = 0;
};

inline Wait NextFrame() { return {}; }
/// Until the next physics step has been solved.
inline Wait NextStep() { return {Moment::AfterStep}; }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return {Moment::EndOfFrame}; }
inline Wait Seconds(float seconds, TimeBase base = TimeBase::Game) { return {Moment::AfterUpdate, seconds, base}; }
inline Wait RealSeconds(float seconds) { return Seconds(seconds, TimeBase::Real); }

}  // namespace kavit
