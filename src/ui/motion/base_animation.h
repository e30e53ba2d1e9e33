#pragma once

#include <functional>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/easing.h"
#include "engine/scene/object.h"

namespace kavit {

class Graphic;

struct MinMaxFloat {
  float minValue = 0, maxValue = 0;

  /// A whole number excludes the maximum.
  float RandomValue(bool isInt = false) const;
  float Delta() const { return maxValue - minValue; }
  bool IsContain(float value) const { return minValue <= value && value <= maxValue; }
};

/// The timing of a show or of a hide.
struct TweenAnimationInfo {
  float duration = 0.2f;
  float delay = 0;
  Ease ease = Ease::Custom;
  Curve curve{{0, 0}, {1, 1}};        ///< For `Ease::Custom`.
  bool isNeedIgnoreTimeScale = true;  ///< Windows must move while the game is paused.
  bool isRandomDelay = false;         ///< Draws `delay` from `minMaxDelay` when it is first needed.
  MinMaxFloat minMaxDelay;

  float Delay();
};

/// Takes one part of a window from its hidden state to its shown state, and back.
class BaseAnimation : public Component {
 public:
  bool useShow = true;
  TweenAnimationInfo showUiAnimationInfo;
  bool useHide = true;
  bool useAsShow = false;  ///< Hiding takes the timing of showing.
  TweenAnimationInfo hideUiAnimationInfo;
  bool setInBegin = false;  ///< Jumps to the hidden state when created and before each show.

  bool IsShow() const { return isShow; }
  /// With the delay.
  float ShowTime() { return useShow ? showUiAnimationInfo.Delay() + showUiAnimationInfo.duration : 0; }
  float HideTime() { return useHide ? HideUiAnimationInfo().Delay() + HideUiAnimationInfo().duration : 0; }
  TweenAnimationInfo& HideUiAnimationInfo() { return useAsShow ? showUiAnimationInfo : hideUiAnimationInfo; }
  void AddDelay(float addedDelay) { showUiAnimationInfo.delay = showUiAnimationInfo.Delay() + addedDelay; }

  /// Each takes over from the present state.
  void Show(bool isImmediately = false, std::function<void()> callback = {});
  void Hide(bool isImmediately = false, std::function<void()> callback = {});
  /// Shows, then hides.
  void Play();
  void Stop(bool isNeedComplete);
  /// Jumps to the end of what is running.
  void Complete(bool isWithCallback);

 protected:
  /// A subclass that overrides this calls it last.
  void OnCreate() override;
  /// 0 is the hidden state and 1 the shown one; an easing may overshoot either.
  virtual void Apply(float shown) = 0;

 private:
  void RunTo(float end, TweenAnimationInfo& info, bool isImmediately, std::function<void()> callback);
  void Set(float shown);

  Job activeTween;
  std::function<void()> whenDone;
  float progress = 0;
  bool isShow = false;
};

/// Fades the first graphic of its object.
class ColorAnimation final : public BaseAnimation {
 public:
  Color color = kClear;
  bool isEndColor = false;  ///< `color` is the shown colour and the graphic's own the hidden one, not the reverse.

 private:
  void OnCreate() override;
  void Apply(float shown) override;

  Ref<Graphic> graphic;
  Color startColor, endColor;
};

/// Moves its rectangle by an offset.
class LocalMoveAnimation final : public BaseAnimation {
 public:
  Vec2 offset{0};
  bool isSetOnFinish = false;  ///< It was laid out where it ends, not where it begins.

 private:
  void OnCreate() override;
  void Apply(float shown) override;

  Vec2 beginPosition{0};
};

class ScaleAnimation final : public BaseAnimation {
 public:
  float beginScale = 0, endScale = 1;

 private:
  void Apply(float shown) override { Owner().SetLocalScale(Vec2(LerpUnclamped(beginScale, endScale, shown))); }
};

}  // namespace kavit
