#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/easing.h"
#include "engine/scene/object.h"

namespace kavit {

/// Values and events laid out over time; one state of an Animator. A track whose target is gone is skipped, and what a
/// clip has no track for stays as it is.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

  const std::string name;
  const float length;  ///< Seconds. When it is over, the last values hold.

  AnimationClip& Loop();
  /// The state that follows by itself at the end.
  AnimationClip& Then(std::string state);
  /// Tracks on fields and poses take this long to come over from the values that they find.
  AnimationClip& BlendIn(float seconds);
  /// How the tracks added after this go from key to key. Linear at first.
  AnimationClip& Easing(Ease ease);

  /// `Field(part, &Limb::targetAngle, {{0, 0}, {0.4f, 30}})`
  template <class T, class Base>
  AnimationClip& Field(T& target, float Base::*field, Curve curve) {
    return Add({&target, std::move(curve), &(target.*field), Channel::Field});
  }
  /// `set` is called only while `target` exists.
  AnimationClip& Track(const Tracked& target, Curve curve, std::function<void(float)> set);
  AnimationClip& LocalX(Object& target, Curve curve);
  AnimationClip& LocalY(Object& target, Curve curve);
  AnimationClip& LocalAngle(Object& target, Curve curve);
  /// Of both axes; a mirror is kept.
  AnimationClip& LocalScale(Object& target, Curve curve);
  /// Calls `action` each time that the clip passes `time`, while `target` exists.
  AnimationClip& At(float time, const Tracked& target, std::function<void()> action);
  /// `At(0.2f, gun, &Gun::StopAnimation)`
  template <class T, class Base>
  AnimationClip& At(float time, T& target, void (Base::*method)()) {
    return At(time, target, [&target, method] { (target.*method)(); });
  }

 private:
  friend class Animator;

  /// What a track writes. A person holds hundreds of tracks, so all but the custom ones are plain data.
  enum class Channel : std::uint8_t { Field, LocalX, LocalY, LocalAngle, LocalScale, Custom };
  struct ValueTrack {
    Ref<const Tracked> target;
    Curve curve;
    void* subject = nullptr;  ///< The field, or the object.
    Channel channel = Channel::Custom;
    Ease ease = Ease::Linear;
    std::uint32_t setter = 0;  ///< Of a custom track, in `setters`.
    float found = 0;           ///< What it blends in from. Custom tracks do not blend.
  };
  struct TimedEvent {
    float time;
    Ref<const Tracked> target;
    std::function<void()> action;
  };

  AnimationClip& Add(ValueTrack track);
  static float Get(const ValueTrack& track);
  void Set(const ValueTrack& track, float value) const;
  void Begin();
  void Apply(float time, float sinceBegun) const;

  std::vector<ValueTrack> tracks;
  std::vector<std::function<void(float)>> setters;
  std::vector<TimedEvent> events;  ///< In order of time.
  std::string next;
  float blendSeconds = 0;
  Ease ease = Ease::Linear;
  bool loop = false;
};

}  // namespace kavit
