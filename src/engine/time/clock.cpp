#include "engine/time/clock.h"

#include "engine/scene/scene.h"

namespace kavit {

int Clock::Advance(float realSeconds) {
  ++frame;
  const int mostSteps = MostSteps();
  realDelta = realSeconds;
  gameDelta = std::min(realSeconds * scale, float(mostSteps) * kStep);
  real += realDelta;
  game += gameDelta;
  if (gameDelta == 0) {
    // A pause settles every pose as it is shown, so the first moment after it must begin a new step.
    unstepped = kStep;
    return 0;
  }
  unstepped += gameDelta;
  const int steps = int(unstepped / kStep);
  unstepped -= steps * double(kStep);
  return std::min(steps, mostSteps);
}

void Clock::StepsTook(int steps, std::chrono::nanoseconds time) {
  if (steps > 0) stepCost = time / steps;
}

// One step always runs, however long it takes, or time would stop.
int Clock::MostSteps() const {
  if (stepCost.count() <= 0) return kMostSteps;
  return int(std::clamp<std::int64_t>(kStepBudget / stepCost, 1, kMostSteps));
}

float Time::Delta(TimeBase base) { return CurrentScene().clock.Delta(base); }
double Time::Now(TimeBase base) { return CurrentScene().clock.Now(base); }
float Time::Scale() { return CurrentScene().clock.scale; }
void Time::SetScale(float scale) { CurrentScene().clock.scale = scale > 0 ? scale : 0; }
int64_t Time::Frame() { return CurrentScene().clock.Frame(); }
bool Time::InStep() { return CurrentScene().clock.inStep; }

}  // namespace kavit
