/*
 * Slides the engine's time scale between speeds. Play, pause, slow and fast all go through
 * `SetScale`, which records where the slide starts, where it ends and when; `Update` then computes
 * the scale from those three.
 */
#include "core/slow_motion.h"

#include "core/global_setting.h"
#include "engine/widgets/controls/slider.h"
#include "online/ads/ads_manager.h"
#include "ui/settings/settings_data.h"

namespace kavit {

void SlowMotion::Play() {
  SetScale(1);
  timeState = TimeState::Play;
}

void SlowMotion::Pause() {
  SetScale(0);
  timeState = TimeState::Pause;
  AdsManager::ShowAdWithDelay();
}

void SlowMotion::Toggle() { target != 0 ? Pause() : Play(); }

void SlowMotion::ToggleSlow() {
  const float slowMotionScale = GlobalSetting::Instance().settings->slowMotionScale;
  // Exact comparison works because `target` was copied from this same setting.
  if (target == slowMotionScale) return Play();
  SetScale(slowMotionScale);
  timeState = TimeState::SlowMotion;
}

void SlowMotion::Fast() { SetScale(target == 0 ? 0 : fastMotionScale); }

void SlowMotion::SetScale(float scale) {
  // Measured in real time, since game time stands still at scale 0 and a slide out of a pause
  // would never advance.
  timeStartedLerping = Time::RealNow();
  // Starting from the present scale keeps a change made in mid-slide from jumping.
  start = Time::Scale();
  target = scale;
}

void SlowMotion::OnCreate() { Time::SetScale(1); }

// The next scene must not begin paused.
void SlowMotion::OnDestroy() { Time::SetScale(1); }

void SlowMotion::Update() {
  if (slider) slider->value = Time::Scale();
  if (Time::Scale() != target)
    Time::SetScale(Lerp(start, target, Smoothstep(float(Time::RealNow() - timeStartedLerping) / lerpTime)));
  // Comes last to override the slide, while `target` is kept for when the hold ends.
  if (stopTime) Time::SetScale(0);
}

}  // namespace kavit
