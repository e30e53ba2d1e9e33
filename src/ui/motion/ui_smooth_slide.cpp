/*
 * Slides a panel from wherever it stands to its open or closed place. Open and Close record the
 * wish and call SlideTo, LateUpdate moves the panel, and FinishIfArrived ends the slide and raises
 * OnSlideEnd.
 */
#include "ui/motion/ui_smooth_slide.h"

#include "core/global_setting.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

void UISmoothSlide::OnCreate() {
  target = startPos = Owner().GetOrAdd<RectTransform>().anchoredPosition;
  SwitchList(false);
}

Vec2 UISmoothSlide::Displacement() const {
  return Created() ? *Get<RectTransform>()->anchoredPosition - startPos : Vec2(0);
}

void UISmoothSlide::Open() {
  // Recorded before the checks, so IsOpened reports the request even when the panel is held or
  // inactive and does not move.
  opened = true;
  if (hold || !Owner().Active()) return;
  SlideTo(startPos + targetPos, OnStartOpen);
  SwitchList(true);
}

void UISmoothSlide::Close() {
  opened = false;
  if (!hold && Created()) SlideTo(startPos, OnStartClose);
}

void UISmoothSlide::Toggle() {
  if (hold) return;
  HeadsForClosed() ? Open() : Close();
}

void UISmoothSlide::DelayedClose(float gameSeconds) {
  After(gameSeconds, [this] { Close(); });
}

void UISmoothSlide::SlideTo(Vec2 destination, const Event<>& started) {
  timeStartedLerping = Time::RealNow();
  start = Get<RectTransform>()->anchoredPosition;
  target = destination;
  sliding = true;
  // Raised once the new target is set, so a listener that asks HeadsForClosed gets the new answer.
  started.Raise();
  // A panel that already stands at its destination ends here, without waiting for a frame.
  FinishIfArrived();
}

void UISmoothSlide::LateUpdate() {
  if (!sliding) return;
  isMoving = true;
  const float duration = customLerpSpeed ? lerpTime : GlobalSetting::Instance().menuLerpTime;
  const float t = duration > 0 ? float(Time::RealNow() - timeStartedLerping) / duration : 1;
  Get<RectTransform>()->anchoredPosition = Lerp(start, target, Smoothstep(t));
  FinishIfArrived();
}

void UISmoothSlide::FinishIfArrived() {
  if (!sliding || Get<RectTransform>()->anchoredPosition != target) return;
  // Cleared before the event, so that a listener may start the next slide.
  sliding = isMoving = false;
  if (HeadsForClosed()) SwitchList(false);
  OnSlideEnd.Raise();
}

void UISmoothSlide::SwitchList(bool on) {
  if (!deactivate) return;
  for (const Ref<Object>& object : deactivateList)
    if (object) object->SetActive(on);
}

}  // namespace kavit
