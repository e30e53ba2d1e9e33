/*
 * Links the sliders and toggles of a settings panel to fields of the live settings through member
 * pointers, so a new setting needs only a new link. SetVolume copies settings to controls,
 * ReadControls copies them back, and the caller then applies or saves the result. The label
 * components keep typed and shown numbers in step with their sliders.
 */
#include "ui/settings/settings_controller.h"

#include <fmt/format.h>

#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "ui/menus/input_check.h"

namespace kavit {

// An index outside the list hides every page, and is still passed on to the listeners.
void ChangeSettingsWindow::ChangeWindow(int index) {
  for (int i = 0; i < int(windows.size()); ++i) windows[i]->SetActive(i == index);
  onChanged.Raise(index);
}

void SettingsController::OnStart() {
  SetVolume();
  if (changeSettingsWindow) changeSettingsWindow->ChangeWindow(0);
}

void SettingsController::SetVolume() {
  const SettingsData& settings = *GlobalSetting::Instance().settings;
  for (const auto& [slider, setting] : sliders) {
    slider->value = settings.*setting;
    // Refreshed directly, so the label does not depend on the slider's event or on its own OnStart
    // having run.
    if (const auto* label = slider->Get<SliderToInputField>()) label->Apply();
  }
  for (const auto& [toggle, setting] : toggles) toggle->isOn = settings.*setting;
}

SettingsData& SettingsController::ReadControls() {
  SettingsData& settings = *GlobalSetting::Instance().settings;
  for (const auto& [slider, setting] : sliders) settings.*setting = slider->value;
  for (const auto& [toggle, setting] : toggles) settings.*setting = toggle->isOn;
  return settings;
}

void SettingsController::GetVolume() { ReadControls().GetVolume(); }
void SettingsController::SaveVolume() { ReadControls().SaveVolume(); }
void SettingsController::ResetTutorial() { ReadControls().ResetTutorial(); }

void ChangeVolume::ChangeGroupVolume(float value) const {
  Service<Mixer>().Group(group).volumeDb = VolumeToDecibels(value);
}

void SliderToInputField::OnStart() {
  Owner().Require<Slider>().onValueChanged.Subscribe(*this, [this](float) { Apply(); });
  Apply();
}

void SliderToInputField::Apply() const {
  constexpr size_t kCharacters = 4;
  // The text is cut, not rounded: 66.6667 becomes 66.6.
  inputField->text = fmt::format("{:g}", Owner().Require<Slider>().value).substr(0, kCharacters);
}

void InputFieldToSlider::Apply() const {
  const std::optional<double> typed = EvaluateSum(Owner().Require<TextField>().text);
  // On a slider from 0 to 100, a typed 150 moves it to 100.
  if (typed) slider->SetValue(float(Clamp(*typed, slider->minValue, slider->maxValue)));
  // Runs even when the input was refused, so the label goes back to the slider's actual value.
  if (const auto* label = slider->Get<SliderToInputField>()) label->Apply();
}

}  // namespace kavit
