/*
 * Builds the settings dialog and ties each control to one field of StoredSettings. The dialog's
 * root carries a SettingsController, and every row, tab and page looks it up through its parents
 * while it is being built. Rows register their control with a pointer to the member it edits, and
 * ask the controller to save when the player changes something. Tabs and pages meet in a
 * ChangeSettingsWindow, where they are matched by index alone.
 */
#include "content/screens/settings_panel.h"

#include <fmt/core.h>

#include "core/global_setting.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/ui.h"
#include "saves/scene/auto_save_controller.h"
#include "ui/log/logger.h"
#include "ui/menus/ui_button_sound.h"
#include "ui/motion/open_tweens.h"
#include "ui/settings/settings_controller.h"

namespace kavit {

namespace {

using namespace ui;
using Settings = StoredSettings;

// A minimum for all pages, so that the Sound page with its four rows does not make the dialog
// shorter than the pages with seven.
constexpr float kPageHeight = 536;

// The control must already hang below the object with the SettingsController. Call this from a
// build callback, not while the widget is only being described.
SettingsController& ControllerOf(const Object& control) { return *Ref(control.GetInParents<SettingsController>()); }

/// A slider with its value in a field beside it. The value is taken when the slider is let go, so that the panel does
/// not change size under the finger.
Widget SliderRow(const std::string& text, float Settings::*setting, SettingRange range, float step) {
  const auto connect = [setting](Object& row) {
    // Inactive objects are included so that the row can be connected even while its page is not
    // the one shown.
    Slider& slider = *row.GetInChildren<Slider>(Inactive::Include);
    TextField& field = *row.GetInChildren<TextField>(Inactive::Include);
    SettingsController& controller = ControllerOf(row);
    // This pair is all that links the slider to its setting. The row does not read the stored
    // value itself, and the slider starts at range.min.
    controller.sliders.push_back({slider, setting});
    slider.Owner().Add<SliderToInputField>().inputField = field;
    slider.onReleased.Subscribe(controller, [&controller] { controller.SaveVolume(); });

    auto& typed = field.Owner().Add<InputFieldToSlider>();
    typed.slider = slider;
    // The typed number goes into the slider before the save, because the controller was given the
    // slider and knows nothing of the field.
    field.onEndEdit.Subscribe(typed, [&typed, &controller](const std::string&) {
      typed.Apply();
      controller.SaveVolume();
    });
  };
  const Widget slider = SliderBar(range.min, range.max, range.min).Step(step).Name(text).Width(360);
  return Setting(text, Row({slider, NumberField(text + " value").Width(112)})).Do(connect);
}

/// It is heard while it is dragged.
Widget VolumeRow(const std::string& text, float Settings::*setting, MixerGroup group) {
  // This adds to what SliderRow connects. The volume follows each change during a drag, while
  // saving still waits for the release.
  return SliderRow(text, setting, kVolumeRange, 1).Set<Slider>([group](Slider& slider) {
    auto& volume = slider.Owner().Add<ChangeVolume>();
    volume.group = group;
    auto& preview = slider.Owner().Add<PlayPreviewSound>();
    preview.source = slider.Owner().Add<AudioSource>();
    preview.source->clip = LoadClip("interface/tick");
    preview.source->group = group;
    preview.source->spatialBlend = 0;
    slider.onValueChanged.Subscribe(volume, [&volume, &preview](float value) {
      // The volume is set before the tick plays, and the tick goes through the same mixer group,
      // so the player hears the level just chosen.
      volume.ChangeGroupVolume(value);
      preview.Play();
    });
  });
}

Widget SwitchRow(const std::string& text, bool Settings::*setting) {
  return ToggleRow(text, false).Set<Toggle>([setting](Toggle& toggle) {
    SettingsController& controller = ControllerOf(toggle.Owner());
    controller.toggles.push_back({toggle, setting});
    // The stored value replaces the `false` given to ToggleRow. It is set before the subscription
    // below, so that showing it cannot trigger a save.
    toggle.isOn = (*GlobalSetting::Instance().settings).*setting;
    toggle.onValueChanged.Subscribe(controller, [&controller](bool) { controller.SaveVolume(); });
  });
}

Widget ResetHintsButton() {
  return TextButton("Show the hints again").WithIcon("lightbulb_outline").Set<Button>([](Button& button) {
    button.onClick.Subscribe(button, [&controller = ControllerOf(button.Owner())] {
      controller.ResetTutorial();
      GlobalSetting::Instance().logger->Log("The hints will show as you add things");
    });
  });
}

/// The chosen tab is marked, and a little wider than the others.
Widget Tab(const std::string& text, const std::string& icon, int index) {
  return TextButton(text).WithIcon(icon).Grow().With<UISmoothLayout>([index](UISmoothLayout& width) {
    width.targetPos = {0.25f, 0};
    Button& button = width.Owner().Require<Button>();
    ChangeSettingsWindow& pages = *ControllerOf(width.Owner()).changeSettingsWindow;
    button.onClick.Subscribe(pages, [&pages, index] { pages.ChangeWindow(index); });
    // Every tab listens, not only the one clicked, which is how the former tab loses its mark.
    // When page 1 is chosen, tabs 0 and 2 compare unequal and close, and tab 1 opens.
    pages.onChanged.Subscribe(width, [&button, &width, index](int chosen) {
      button.selected = chosen == index;
      button.selected ? width.Open() : width.Close();
    });
  });
}

Widget SettingsPage(Children rows) {
  return Column(std::move(rows)).Gap(theme::kSmallGap).Do([](Object& page) {
    // A page's index is its place in this list, and so the order in which the pages are built.
    // Moving or inserting a page means changing the numbers given to Tab as well.
    ControllerOf(page).changeSettingsWindow->windows.push_back(page);
  });
}

}  // namespace

// clang-format off
Widget SettingsPanel(Action onClose) {
  const std::string autoSaveEvery =
      fmt::format("Auto-save every {} minutes", AutoSaveController::kDefaultIntervalInMinutes);
  // The controller and its ChangeSettingsWindow are added here, ahead of the rows in Add, because
  // tabs, rows and pages use both as they are built.
  return Dialog("Settings", std::move(onClose), {}).Width(920).With<SettingsController>([](SettingsController& controller) {
    controller.changeSettingsWindow = controller.Owner().Add<ChangeSettingsWindow>();
  }).Add({
      Row({Tab("Sound", "volume_up", 0), Tab("Picture", "desktop_windows", 1), Tab("Game", "sports_esports", 2)}).Gap(theme::kSmallGap),
      Stack({
          SettingsPage({
              VolumeRow("Effects", &Settings::EffectsVolume, MixerGroup::Effects),
              VolumeRow("Ambience", &Settings::AmbientVolume, MixerGroup::Ambient),
              VolumeRow("Interface", &Settings::UIVolume, MixerGroup::Interface),
              SwitchRow("Mute", &Settings::Mute),
          }),
          SettingsPage({
              SliderRow("Interface size", &Settings::UIScale, kUIScaleRange, 1),
              SwitchRow("Gore", &Settings::Gore),
              SwitchRow("Decals", &Settings::Decals),
              SwitchRow("Lamps give light", &Settings::LightsEnabled),
              SwitchRow("Bloom", &Settings::Bloom),
              SwitchRow("Vignette", &Settings::Vignette),
              SwitchRow("Camera shake", &Settings::CameraShake),
          }),
          SettingsPage({
              SliderRow("Slow-motion speed", &Settings::slowMotionScale, kSlowMotionRange, 0.01f),
              SliderRow("Zoom sensitivity", &Settings::ZoomSensitivity, kZoomSensitivityRange, 0.5f),
              SwitchRow("Explosions set off explosives", &Settings::ExplosionChainReaction),
              SwitchRow("The dead drop what they hold", &Settings::DropOnDeath),
              SwitchRow(autoSaveEvery, &Settings::AutoSaveEveryMin),
              SwitchRow("Auto-save before adverts", &Settings::AutoSaveBeforeAds),
              ResetHintsButton(),
          }),
      }).Background(theme::kCard).Padding({theme::kLargeGap, theme::kGap}).MinHeight(kPageHeight),
  });
}
// clang-format on

}  // namespace kavit
