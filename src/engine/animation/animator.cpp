/*
 * Plays one clip at a time. Each frame the transitions are tried first, if something has changed
 * since the last try, and then the clip advances, writes its values and fires its events. Entering
 * a state resets both clocks: `clipTime`, which wraps in a loop, and `stateTime`, which does not.
 */
#include "engine/animation/animator.h"

#include "engine/log.h"

namespace kavit {

AnimationClip& Animator::AddState(std::string name, float length) {
  return states.emplace_back(std::move(name), length);
}

void Animator::AddTransition(Transition transition) { transitions.push_back(std::move(transition)); }

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
  for (Parameter& parameter : parameters)
    if (parameter.name == name) return parameter;
  return parameters.emplace_back(Parameter{std::string(name)});
}

void Animator::SetFloat(std::string_view name, float value) { SetFloatAt(ParameterIndex(name), value); }

float Animator::GetFloat(std::string_view name) const {
  for (const Parameter& parameter : parameters)
    if (parameter.name == name) return parameter.value;
  return 0;
}

void Animator::SetTrigger(std::string_view name) {
  // The mark is never taken off again; it is what lets a transition that is taken set the value
  // back to 0.
  ParameterNamed(name).trigger = true;
  SetBool(name, true);
}

void Animator::Play(std::string_view state) {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return Enter(i);
  Log::ErrorOnce("{} has no animation \"{}\"", Owner().name, state);
}

void Animator::Enter(size_t state) {
  current = state;
  nextEvent = 0;
  clipTime = stateTime = 0;
  begun = finished = false;
  // Conditions that hold already may lead straight on from the new state, so they have to be tried
  // again.
  mayLeave = true;
  ++entries;
}

void Animator::Animate() {
  if (states.empty()) return;
  const float seconds = Time::Delta(time) * speed;
  // While no time passes the flag stays raised, so a parameter set during a pause still takes
  // effect after it.
  if (seconds > 0 && std::exchange(mayLeave, false)) TakeTransition();
  // The first advance runs even at zero seconds, so a state entered during a pause shows its
  // opening pose.
  if (!finished && (seconds > 0 || !begun)) Advance(seconds);
}

void Animator::TakeTransition() {
  const auto holds = [this](const Condition& condition) {
    const float value = GetFloat(condition.parameter);
    return value >= condition.atLeast && value <= condition.atMost;
  };
  for (const Transition& transition : transitions) {
    if (transition.from.empty() ? IsIn(transition.to) : !IsIn(transition.from)) continue;
    if (transition.atEnd && stateTime < Current()->length) continue;
    if (!std::all_of(transition.when.begin(), transition.when.end(), holds)) continue;
    for (const Condition& condition : transition.when)
      if (Parameter& parameter = ParameterNamed(condition.parameter); parameter.trigger) parameter.value = 0;
    return Play(transition.to);
  }
}

void Animator::Advance(float seconds) {
  AnimationClip& clip = states[current];
  if (!std::exchange(begun, true)) clip.Begin();
  stateTime += seconds;
  clipTime += seconds;
  // The blend goes by `stateTime`, so a second lap of a loop does not blend in anew.
  clip.Apply(std::min(clipTime, clip.length), stateTime);

  const uint32_t entry = entries;
  while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= clipTime) {
    const auto& event = clip.events[nextEvent++];
    if (event.target) Guarded(*event.target, event.action);
    if (entries != entry) return;  // The event chose another state.
  }
  if (clipTime < clip.length) return;

  // Lets transitions that wait for the end be tried on the next frame.
  mayLeave = true;
  if (clip.loop && clip.length > 0) {
    // The overshoot is kept: at length 0.5, a time of 0.53 becomes 0.03, and events in that
    // stretch fire on the next frame.
    clipTime = Repeat(clipTime, clip.length);
    nextEvent = 0;
  } else if (!clip.next.empty()) {
    Play(clip.next);
  } else {
    // A blend can outlast its clip: at length 0 with a blend of 0.2, values are written until 0.2
    // seconds have passed.
    finished = stateTime >= clip.blendSeconds;
  }
}

}  // namespace kavit
