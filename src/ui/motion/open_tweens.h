#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// Eases one value of a widget, on real time, between what it was built with (closed) and an open value. A new request
/// takes over from the present value.
class OpenTween : public Component {
 public:
  bool customLerpSpeed = false;  ///< Use `lerpTime`, and not the scene's `menuLerpTime`.
  float lerpTime = 0.3f;
  Ref<Object> deactivatedObject;  ///< If set, it is active only while the value is away from closed.

  void Open() { HeadFor(1); }
  void Close() { HeadFor(0); }
  void Toggle() { HeadFor(1 - target); }

 protected:
  /// 0 is closed and 1 open.
  virtual void Apply(float openness) = 0;
  /// The share of the way that is covered at a smoothed time. Unless overridden, it sets off briskly.
  virtual float Shape(float smoothed) const { return std::sqrt(smoothed); }
  void Update() override;

 private:
  void HeadFor(float destination);

  float current = 0, start = 0, target = 0;
  double timeStartedLerping = 0;
};

/// Fades the image on its object.
class UISmoothColor final : public OpenTween {
 public:
  Color targetColor;

 private:
  void OnCreate() override;
  void Apply(float openness) override;

  Color startColor;
};

/// Gives its widget more of the spare room in a layout group.
class UISmoothLayout final : public OpenTween {
 public:
  Vec2 targetPos{0};  ///< Added to the flexible width and height.

 private:
  void OnCreate() override;
  void Apply(float openness) override;

  Vec2 startPos{0};
};

/// Makes its widget larger, while the list around it makes room.
class SmoothOpen final : public OpenTween {
 public:
  Vec2 targetSize{0};  ///< Added to the size.

 private:
  void OnCreate() override;
  void Apply(float openness) override;
  float Shape(float smoothed) const override { return smoothed; }

  Vec2 startSize{0};
};

/// Raises its event after a while of real time.
class DelayedEvent final : public Component {
 public:
  Event<> event;

  void EventInvoke(float delay) {
    After(
        delay, [this] { event.Raise(); }, TimeBase::Real);
  }
};

}  // namespace kavit
