/*
 * Drives one number, `progress`, between hidden and shown, and hands each value to the subclass's
 * `Apply`. Show and Hide both go through RunTo, which jumps to the end or starts a tween from the
 * present progress. A new run cancels the one before it, so two runs never pull at the same part.
 */
#include "ui/motion/base_animation.h"

#include <utility>

#include "engine/math/random.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

float MinMaxFloat::RandomValue(bool isInt) const {
  return isInt ? float(Random::Int(int(minValue), int(maxValue))) : Random::Range(minValue, maxValue);
}

// The first call draws the delay and clears the flag, so ShowTime, AddDelay and the tween all work
// with the same number.
float TweenAnimationInfo::Delay() {
  if (std::exchange(isRandomDelay, false)) delay = minMaxDelay.RandomValue();
  return delay;
}

void BaseAnimation::OnCreate() {
  if (setInBegin) Set(0);
}

void BaseAnimation::Show(bool isImmediately, std::function<void()> callback) {
  if (!useShow) return;
  if (setInBegin) Set(0);
  isShow = true;
  RunTo(1, showUiAnimationInfo, isImmediately, std::move(callback));
}

void BaseAnimation::Hide(bool isImmediately, std::function<void()> callback) {
  if (!useHide) return;
  if (!useShow && !activeTween.Running()) progress = 1;  // It was never brought in, so it stands as it was built.
  isShow = false;
  RunTo(0, HideUiAnimationInfo(), isImmediately, std::move(callback));
}

// Hiding hangs on the callback of Show, so with `useShow` off nothing is played at all.
void BaseAnimation::Play() {
  Show(false, [this] { Hide(); });
}

void BaseAnimation::Stop(bool isNeedComplete) {
  if (isNeedComplete)
    Complete(true);
  else
    activeTween.Cancel();
}

void BaseAnimation::Complete(bool isWithCallback) {
  if (!activeTween.Running()) return;
  activeTween.Cancel();
  Set(isShow ? 1 : 0);
  // Emptied before the call, because the callback may start another run that stores its own.
  if (const auto callback = std::exchange(whenDone, {}); callback && isWithCallback) callback();
}

void BaseAnimation::RunTo(float end, TweenAnimationInfo& info, bool isImmediately, std::function<void()> callback) {
  activeTween.Cancel();
  if (isImmediately) {
    Set(end);
    if (callback) callback();
    return;
  }
  whenDone = callback;
  const TweenOptions options{.seconds = info.duration,
                             .ease = info.ease,
                             .time = info.isNeedIgnoreTimeScale ? TimeBase::Real : TimeBase::Game,
                             .delay = info.Delay(),
                             .onDone = std::move(callback)};
  // Unclamped, so a custom curve that reaches 1.1 on the way from 0 to 1 gives a progress of 1.1.
  activeTween = Tween(options, [this, &info, from = progress, end](float t) {
    Set(LerpUnclamped(from, end, info.ease == Ease::Custom ? info.curve.At(t) : t));
  });
}

void BaseAnimation::Set(float shown) {
  progress = shown;
  Apply(shown);
}

void ColorAnimation::OnCreate() {
  graphic = Owner().Require<Graphic>();
  startColor = isEndColor ? *graphic->color : color;
  endColor = isEndColor ? color : *graphic->color;
  graphic->color = startColor;
  // Comes last because the base may call Apply at once, which needs both colours.
  BaseAnimation::OnCreate();
}

void ColorAnimation::Apply(float shown) { graphic->color = Lerp(startColor, endColor, shown); }

void LocalMoveAnimation::OnCreate() {
  // Laid out at x = 100 with an offset of 30 and `isSetOnFinish`, it begins at 70 and ends at 100.
  beginPosition = *Owner().Require<RectTransform>().anchoredPosition - (isSetOnFinish ? offset : Vec2(0));
  BaseAnimation::OnCreate();
}

void LocalMoveAnimation::Apply(float shown) { Get<RectTransform>()->anchoredPosition = beginPosition + offset * shown; }

}  // namespace kavit
