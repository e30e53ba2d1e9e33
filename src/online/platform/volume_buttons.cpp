/*
 * Moves a volume level through ten notches with two keys, and applies, logs and announces each
 * press.
 */
#include "online/platform/volume_buttons.h"

#include <fmt/format.h>

#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/platform/input.h"
#include "ui/log/logger.h"
#include "ui/settings/settings_data.h"

namespace kavit {

// Notch 5 is level 0.5, so about -12 dB or a quarter of the amplitude; notch 10 is 0 dB. Notch 0
// stands apart, as zero has no finite logarithm.
float VolumeButtons::Decibels() const {
  // Amplitude goes with the square of the level, which makes the notches sound about even.
  return notch == 0 ? Mixer::kSilentDb : 40 * std::log10(SystemVolumeLevel());
}

void VolumeButtons::OnCreate() { AppServices().Bind(*this); }

void VolumeButtons::Update() {
  const auto& input = Service<Input>();
  if (input.KeyPressed(Key::LeftBracket)) Press(VolumeButtonsEventType::VolumeDown);
  if (input.KeyPressed(Key::RightBracket)) Press(VolumeButtonsEventType::VolumeUp);
}

void VolumeButtons::Press(VolumeButtonsEventType button) {
  // The enum's values are the steps. Pressing up at 10 stays at 10, yet is still logged and
  // raised.
  notch = Clamp(notch + int(button), 0, kNotches);
  const auto& global = GlobalSetting::Instance();
  global.settings->SetAudioSettings();
  global.logger->Log(fmt::format("Volume {}%", notch * 100 / kNotches));
  OnVolumeButtonEvent.Raise(button);
}

}  // namespace kavit
