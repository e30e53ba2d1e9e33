/*
 * Moves an openness between 0 and 1 each frame and lets each subclass turn it into a colour, a
 * share of spare room or a size. The subclasses note the built value in OnCreate, and Apply works
 * from that, so repeated openings do not add up.
 */
#include "ui/motion/open_tweens.h"

#include "core/global_setting.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/layout/rect_transform.h"

namespace kavit {

void OpenTween::HeadFor(float destination) {
  // Asking again for the same end must not restart the clock of a run under way.
  if (destination == target) return;
  timeStartedLerping = Time::RealNow();
  start = current;
  target = destination;
}

void OpenTween::Update() {
  if (current != target) {
    const float duration = customLerpSpeed ? lerpTime : GlobalSetting::Instance().menuLerpTime;
    // A duration of zero or less finishes in one update instead of dividing by it.
    const float t = duration > 0 ? float(Time::RealNow() - timeStartedLerping) / duration : 1;
    current = Lerp(start, target, Shape(Smoothstep(t)));
    Apply(current);
  }
  if (deactivatedObject) deactivatedObject->SetActive(current != 0);
}

void UISmoothColor::OnCreate() { startColor = Owner().Require<Image>().color; }
void UISmoothColor::Apply(float openness) { Get<Image>()->color = Lerp(startColor, targetColor, openness); }

void UISmoothLayout::OnCreate() { startPos = Owner().Require<RectTransform>().flexible; }
void UISmoothLayout::Apply(float openness) { Get<RectTransform>()->flexible = startPos + targetPos * openness; }

void SmoothOpen::OnCreate() { startSize = Owner().Require<RectTransform>().size; }
void SmoothOpen::Apply(float openness) { Get<RectTransform>()->size = startSize + targetSize * openness; }

}  // namespace kavit
