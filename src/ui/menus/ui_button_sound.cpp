/*
 * Plays the click of controls, through one component bound as a scene service, and a preview sound
 * with a least pause between plays.
 */
#include "ui/menus/ui_button_sound.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/widgets.h"

namespace kavit {

void UIButtonSound::OnCreate() {
  SceneServices().Bind(*this);
  Service<Widgets>().onControlClicked.Subscribe(*this, [](Object&) { Play(); });
}

void UIButtonSound::Play() {
  auto* self = FindService<UIButtonSound>();
  // Storing the frame while comparing it lets several clicks in one frame sound once.
  if (!self || std::exchange(self->lastFrame, Time::Frame()) == Time::Frame()) return;
  if (AudioSource* source = GlobalSetting::Instance().UISoundSource) source->PlayOneShot(source->clip);
}

void PlayPreviewSound::Play() {
  constexpr double kPause = 0.1;
  // Calls within 0.1 real seconds of the last sound are dropped, not queued.
  if (Time::RealNow() < quietUntil) return;
  quietUntil = Time::RealNow() + kPause;
  source->PlayOneShot(source->clip);
}

}  // namespace kavit
