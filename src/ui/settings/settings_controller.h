#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "ui/settings/settings_data.h"

namespace kavit {

class Slider;
class TextField;
class Toggle;

/// Shows one page of a panel at a time.
class ChangeSettingsWindow final : public Component {
 public:
  std::vector<Ref<Object>> windows;
  Event<int> onChanged;

  void ChangeWindow(int index);
};

/// Carries values between the settings and the controls of their panel.
class SettingsController final : public Component {
 public:
  struct SliderLink {
    Ref<Slider> slider;
    float StoredSettings::*setting;
  };
  struct ToggleLink {
    Ref<Toggle> toggle;
    bool StoredSettings::*setting;
  };

  Ref<ChangeSettingsWindow> changeSettingsWindow;
  std::vector<SliderLink> sliders;
  std::vector<ToggleLink> toggles;

  /// Puts the settings into the controls.
  void SetVolume();
  /// Takes the controls' values, and applies them.
  void GetVolume();
  /// The same, and writes the file.
  void SaveVolume();
  void ResetTutorial();

 private:
  void OnStart() override;
  SettingsData& ReadControls();
};

/// Sets the volume of one mixer group, for a slider that is heard while it is dragged.
class ChangeVolume final : public Component {
 public:
  MixerGroup group = MixerGroup::Effects;

  /// From 0 to 100.
  void ChangeGroupVolume(float value) const;
};

/// Shows the value of the slider on its object in a text field, in at most four characters.
class SliderToInputField final : public Component {
 public:
  Ref<TextField> inputField;

  void Apply() const;

 private:
  void OnStart() override;
};

/// Moves a slider to the number typed into the text field on its object. Anything else leaves the slider as it is.
class InputFieldToSlider final : public Component {
 public:
  Ref<Slider> slider;

  void Apply() const;
};

}  // namespace kavit
