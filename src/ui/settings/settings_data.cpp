/*
 * Loads the player's settings, applies them to the mixer, the picture and the touch camera, and
 * writes them back. OnCreate reads the file and sets the volumes; OnStart then makes the first
 * AutoSave, which applies the rest, and repeats it on a timer. Both ways of saving go through Save
 * and differ only in how often a failure is reported.
 */
#include "ui/settings/settings_data.h"

#include "core/global_setting.h"
#include "engine/audio/mixer.h"
#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "engine/render/camera.h"
#include "input/camera/camera_movement_for_phone.h"
#include "online/achievements/achievement_counter.h"
#include "online/platform/volume_buttons.h"
#include "ui/log/logger.h"

namespace kavit {

namespace {

constexpr const char* kFileName = "setting.txt";
constexpr float kAutoSavePeriod = 60;

// Brings a file that was edited or lacks keys back into range. A missing UIScale is read as 0 and
// becomes 10, not the 50 of a first start.
void ClampToRanges(StoredSettings& settings) {
  const auto limit = [](float& value, SettingRange range) { value = Clamp(value, range.min, range.max); };
  limit(settings.UIVolume, kVolumeRange);
  limit(settings.AmbientVolume, kVolumeRange);
  limit(settings.EffectsVolume, kVolumeRange);
  limit(settings.slowMotionScale, kSlowMotionRange);
  limit(settings.UIScale, kUIScaleRange);
  limit(settings.ZoomSensitivity, kZoomSensitivityRange);
  settings.KillCount = std::max(settings.KillCount, 0);
}

StoredSettings ReadSettings() {
  const Path path = Service<DataFolder>().PathOf(kFileName);
  if (!FileExists(path)) return StoredSettings::FirstStart();
  try {
    StoredSettings settings = ReadRecord<StoredSettings>(ReadTextFile(path, kMebibyte));
    ClampToRanges(settings);
    return settings;
  } catch (const std::runtime_error& error) {
    Log::Warning("The settings cannot be read, so the defaults are used: {}", error.what());
    return StoredSettings::FirstStart();
  }
}

}  // namespace

StoredSettings StoredSettings::FirstStart() {
  return {.UIVolume = 100,
          .AmbientVolume = 100,
          .EffectsVolume = 100,
          .slowMotionScale = 0.1f,
          .UIScale = 50,
          .ZoomSensitivity = 4,
          .Gore = true,
          .Bloom = true,
          .Vignette = true,
          .ExplosionChainReaction = true,
          .CameraShake = true,
          .DropOnDeath = true,
          .Decals = true};
}

// These names are the keys in the file, and some differ in case from their fields. After a
// renaming, an existing file counts as lacking the key, and the player's value is lost.
void StoredSettings::Describe(JsonFields& field) {
  field("UIVolume", UIVolume)("AmbientVolume", AmbientVolume)("EffectsVolume", EffectsVolume);
  field("slowMotionScale", slowMotionScale)("UIScale", UIScale)("ZoomSensitivity", ZoomSensitivity);
  field("Gore", Gore)("Bloom", Bloom)("Vignette", Vignette)("Mute", Mute);
  field("ExplosionChainReaction", ExplosionChainReaction)("CameraShake", CameraShake)("DropOnDeath", DropOnDeath);
  field("Decals", Decals)("AutoSaveBeforeAds", AutoSaveBeforeAds)("AutoSaveEveryMin", AutoSaveEveryMin);
  field("ContextTutorial", contextTutorial)("SelectTutorial", selectTutorial)("WeaponTutorial", weaponTutorial);
  field("RotationTutorial", rotationTutorial)("PrivacyPolicy", privacyPolicy)("KillCount", KillCount);
  field("LightsEnabled", LightsEnabled);
}

void SettingsData::OnStart() {
  AutoSave();
  Every(kAutoSavePeriod, [this] { AutoSave(); });
  DataLoaded.Raise();
  loaded = true;
}

void SettingsData::LoadVolume() {
  // Assigns only the stored part, so `DecalsLimit`, the event's listeners and the loaded flag stay
  // as they are.
  static_cast<StoredSettings&>(*this) = ReadSettings();
  SetAudioSettings();
}

void SettingsData::GetVolume() {
  // Counted at every apply while decals are off, the regular autosave included.
  if (!Decals) CountAchievement("achievement8");
  // The picture effects and the touch camera are optional, and each is skipped when absent.
  if (PostProcessing* effects = GlobalSetting::Instance().volume) {
    effects->bloom = Bloom;
    effects->vignette = Vignette;
  }
  if (auto* touchCamera = CameraMovementForPhone::Find()) touchCamera->SetScrollSensitivity();
  SetAudioSettings();
}

// `warn` selects the WarningOnce method that reports a failure. The settings are applied first, so
// they take effect even if the write fails.
void SettingsData::Save(void (WarningOnce::*warn)(const std::string&)) {
  GetVolume();
  try {
    Service<DataFolder>().Write(kFileName, WriteRecord<StoredSettings>(*this));
    // A successful write makes the next failure news again, even for AutoSave.
    writeWarning.Clear();
  } catch (const FileError& error) {
    (writeWarning.*warn)(fmt::format("The settings were not saved. {}", error.what()));
  }
}

void SettingsData::SetAudioSettings() const {
  auto& mixer = Service<Mixer>();
  const auto* buttons = FindService<VolumeButtons>();
  // Mute wins over the volume buttons, and without buttons the master stays at 0 dB. The groups
  // keep their own levels, so unmuting needs nothing restored. A group volume of 75 gives 75 * 0.8
  // - 80 = -20 dB.
  mixer.masterVolumeDb = Mute ? Mixer::kSilentDb : buttons ? buttons->Decibels() : 0;
  mixer.Group(MixerGroup::Interface).volumeDb = VolumeToDecibels(UIVolume);
  mixer.Group(MixerGroup::Ambient).volumeDb = VolumeToDecibels(AmbientVolume);
  mixer.Group(MixerGroup::Effects).volumeDb = VolumeToDecibels(EffectsVolume);
}

void SettingsData::SaveTutorialsSeen(bool seen) {
  // The four hints share one value here, while `privacyPolicy` is left alone.
  contextTutorial = selectTutorial = weaponTutorial = rotationTutorial = seen;
  SaveVolume();
}

}  // namespace kavit
