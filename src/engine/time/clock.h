#pragma once

#include <chrono>
#include <cstdint>

namespace kavit {

/// Game time follows the time scale, so it slows and pauses; real time never does.
enum class TimeBase { Game, Real };

/// Turns the real time between frames into game time and physics steps.
class Clock {
 public:
  static constexpr float kStep = 0.02f;
  /// Beyond this many steps a frame, overload slows the game and not the interface.
  static constexpr int kMostSteps = 5;
  /// Nor more than fit in this time, as the last steps went: a heap too big to keep up with still answers the player.
  static constexpr std::chrono::milliseconds kStepBudget{50};

  float scale = 1;  ///< Takes effect with the next frame.
  bool inStep = false;

  /// Begins a frame, and returns how many physics steps are due in it.
  int Advance(float realSeconds);
  /// How long the steps of the frame took, which bounds how many the next frames run.
  void StepsTook(int steps, std::chrono::nanoseconds time);

  double Now(TimeBase base) const { return base == TimeBase::Game ? game : real; }
  float Delta(TimeBase base) const { return base == TimeBase::Real ? realDelta : inStep ? kStep : gameDelta; }
  /// How far the frame is on its way from the last step to the next, 0..1.
  float StepFraction() const { return float(unstepped / kStep); }
  int64_t Frame() const { return frame; }

 private:
  double game = 0, real = 0, unstepped = 0;
  float gameDelta = 0, realDelta = 0;
  int64_t frame = 0;
  std::chrono::nanoseconds stepCost{0};

  int MostSteps() const;
};

/// The running app's clock, in seconds.
namespace Time {

inline constexpr float kStep = Clock::kStep;

/// The length of this frame; in a step callback, of the step.
float Delta(TimeBase base = TimeBase::Game);
inline float RealDelta() { return Delta(TimeBase::Real); }
/// Since the app started.
double Now(TimeBase base = TimeBase::Game);
inline double RealNow() { return Now(TimeBase::Real); }
float Scale();
void SetScale(float scale);
inline bool Paused() { return Scale() == 0; }
int64_t Frame();
bool InStep();

}  // namespace Time
}  // namespace kavit
