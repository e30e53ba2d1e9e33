/*
 * Builds a clip through chained calls that each return the clip, and writes its values onto their
 * targets during play. `Begin` has to run once after a state is entered, to record the values
 * found there; `Apply` then samples each curve and blends from those values to the curve. Built-in
 * channels write straight through a pointer, custom ones through a stored function.
 */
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
  if (track.curve.Empty()) return *this;
  // The easing is copied into the track, so a later call of `Easing` does not change the tracks
  // already added.
  track.ease = ease;
  tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Track(const Tracked& target, Curve curve, std::function<void(float)> set) {
  // `Add` drops an empty curve too, but by then the setter would have been stored with no track to
  // use it.
  if (curve.Empty()) return *this;
  setters.push_back(std::move(set));
  return Add({.target = target, .curve = std::move(curve), .setter = std::uint32_t(setters.size() - 1)});
}

AnimationClip& AnimationClip::LocalX(Object& target, Curve curve) {
  return Add({&target, std::move(curve), &target, Channel::LocalX});
}

AnimationClip& AnimationClip::LocalY(Object& target, Curve curve) {
  return Add({&target, std::move(curve), &target, Channel::LocalY});
}

AnimationClip& AnimationClip::LocalAngle(Object& target, Curve curve) {
  return Add({&target, std::move(curve), &target, Channel::LocalAngle});
}

AnimationClip& AnimationClip::LocalScale(Object& target, Curve curve) {
  return Add({&target, std::move(curve), &target, Channel::LocalScale});
}

float AnimationClip::Get(const ValueTrack& track) {
  // For a field the subject is a float, and this pointer is then left unused.
  const auto* object = static_cast<const Object*>(track.subject);
  switch (track.channel) {
    case Channel::Field:
      return *static_cast<const float*>(track.subject);
    case Channel::LocalX:
      return object->LocalPosition().x;
    case Channel::LocalY:
      return object->LocalPosition().y;
    case Channel::LocalAngle:
      return object->LocalAngle();
    case Channel::LocalScale:
      // Read from y, because a mirror can make x negative.
      return object->LocalScale().y;
    case Channel::Custom:
      break;
  }
  return 0;
}

void AnimationClip::Set(const ValueTrack& track, float value) const {
  auto* object = static_cast<Object*>(track.subject);
  switch (track.channel) {
    case Channel::Field:
      *static_cast<float*>(track.subject) = value;
      return;
    case Channel::LocalX:
      return object->SetLocalPosition({value, object->LocalPosition().y});
    case Channel::LocalY:
      return object->SetLocalPosition({object->LocalPosition().x, value});
    case Channel::LocalAngle:
      return object->SetLocalAngle(value);
    case Channel::LocalScale:
      // The sign of x survives: a scale of (-1, 1) set to 1.2 becomes (-1.2, 1.2).
      return object->SetLocalScale({std::copysign(value, object->LocalScale().x), value});
    case Channel::Custom:
      return setters[track.setter](value);
  }
}

AnimationClip& AnimationClip::At(float time, const Tracked& target, std::function<void()> action) {
  // A time beyond the end counts as the end, which playback does reach.
  time = std::min(time, length);
  // Inserting before the first later event keeps the list sorted, and events of equal time run in
  // the order they were added.
  const auto later = std::find_if(events.begin(), events.end(), [&](const TimedEvent& e) { return e.time > time; });
  events.insert(later, {time, target, std::move(action)});
  return *this;
}

void AnimationClip::Begin() {
  for (ValueTrack& track : tracks)
    if (track.target && track.channel != Channel::Custom) track.found = Get(track);
}

void AnimationClip::Apply(float time, float sinceBegun) const {
  // With a blend of 0.2 seconds, 0.05 seconds after the start give a weight of 0.25, a quarter of
  // the way from the found value to the curve. Without a blend the weight is 1 and nothing is
  // divided by zero.
  const float weight = sinceBegun < blendSeconds ? sinceBegun / blendSeconds : 1;
  for (const ValueTrack& track : tracks) {
    if (!track.target) continue;
    const float value = track.curve.At(time, track.ease);
    Set(track, track.channel == Channel::Custom ? value : Lerp(track.found, value, weight));
  }
}

}  // namespace kavit
