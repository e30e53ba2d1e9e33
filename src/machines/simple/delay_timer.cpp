/*
 * An activation sets the clockwork going, and GetOutputData copies the state of the inner contact,
 * so what is sent changes only once that has turned.
 */
#include "machines/simple/delay_timer.h"

#include "core/body/add_ons.h"
#include "engine/audio/audio_source.h"

namespace kavit {
namespace {

constexpr float kDefaultDelay = 2;

}  // namespace

void DelayTimer::AddInputData() { inputData.push_back({"delay", kDefaultDelay}); }

// A save restores only the timer's own activation.
void DelayTimer::OnStart() {
  contact->activationInput = activationInput;
  willBeOn = IsOn();
}

void DelayTimer::Active() {
  willBeOn = !willBeOn;
  // At least one step, which also keeps the division for the hand above zero.
  waitLeft = clockwork->delay = std::max(inputData[Delay].value, Time::kStep);
  clockwork->Active();
}

void DelayTimer::GetOutputData() {
  const bool wireIsOn = inputData[0].value > 0;
  // A wire change that asks for the state already on its way starts no new wait.
  if (std::exchange(wireWasOn, wireIsOn) != wireIsOn && wireIsOn != willBeOn) Active();
  activationInput = contact->activationInput;

  waitLeft = std::max(waitLeft - Time::kStep, 0.0f);
  ticking->SetPlaying(waitLeft > 0);
  hand->SetLocalAngle(waitLeft > 0 ? 360 * waitLeft / clockwork->delay : 0);
}

}  // namespace kavit
