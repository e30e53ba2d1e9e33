#include "engine/animation/animation_clip.h"

namespace kavit {

AnimationClip& AnimationClip::Loop() {
  loop = true;
  return *this;
}

AnimationClip& AnimationClip::Then(std::string state) {
  next = std::move(state);
  return *this;
}

AnimationClip& AnimationClip::BlendIn(float seconds) {
  blendSeconds = seconds;
  return *this;
}

AnimationClip& AnimationClip::Easing(Ease kind) {
  ease = kind;
  return *this;
}

AnimationClip& AnimationClip::Add(ValueTrack track) {
  if (!track.curve.Empty()) tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Track(const Tracked& target, Curve curve, std::function<void(float)> set) {
  return Add({target, std::move(curve), ease, std::move(set)});
}

AnimationClip& AnimationClip::LocalX(Object& target, Curve curve) {
  return Add({&target, std::move(curve), ease,
              [&target](float x) {
                target.SetLocalPosition({x, target.LocalPosition().y});
              },
              [&target] { return target.LocalPosition().x; }});
}

AnimationClip& AnimationClip::LocalY(Object& target, Curve curve) {
  return Add({&target, std::move(curve), ease,
              [&target](float y) {
                target.SetLocalPosition({target.LocalPosition().x, y});
              },
              [&target] { return target.LocalPosition().y; }});
}

AnimationClip& AnimationClip::LocalAngle(Object& target, Curve curve) {
  return Add({&target, std::move(curve), ease, [&target](float angle) { target.SetLocalAngle(angle); },
              [&target] { return target.LocalAngle(); }});
}

AnimationClip& AnimationClip::LocalScale(Object& target, Curve curve) {
  return Add({&target, std::move(curve), ease,
              [&target](float scale) {
                target.SetLocalScale({std::copysign(scale, target.LocalScale().x), scale});
              },
              [&target] { return target.LocalScale().y; }});
}

AnimationClip& AnimationClip::At(float time, const Tracked& target, std::function<void()> action) {
  time = std::min(time, length);
  const auto later = std::find_if(events.begin(), events.end(), [&](const TimedEvent& e) { return e.time > time; });
  events.insert(later, {time, target, std::move(action)});
  return *this;
}

void AnimationClip::Begin() {
  for (ValueTrack& track : tracks)
    if (track.target && track.get) track.found = track.get();
}

void AnimationClip::Apply(float time, float sinceBegun) const {
  const float weight = sinceBegun < blendSeconds ? sinceBegun / blendSeconds : 1;
  for (const ValueTrack& track : tracks) {
    if (!track.target) continue;
    const float value = track.curve.At(time, track.ease);
    track.set(track.get ? Lerp(track.found, value, weight) : value);
  }
}

}  // namespace kavit
