#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "ui/log/logger.h"

namespace kavit {

class JsonFields;

/// The values that a numeric setting may take.
struct SettingRange {
  float min, max;
};
inline constexpr SettingRange kVolumeRange{0, 100};
inline constexpr SettingRange kSlowMotionRange{0.01f, 0.9f};
inline constexpr SettingRange kUIScaleRange{10, 70};
inline constexpr SettingRange kZoomSensitivityRange{1, 10};

/// What the settings file holds. The values given here are those of a key that the file lacks.
struct StoredSettings {
  float UIVolume = 0;
  float AmbientVolume = 0;
  float EffectsVolume = 0;
  float slowMotionScale = 0;
  float UIScale = 0;
  float ZoomSensitivity = 0;
  bool Gore = false;
  bool Bloom = false;
  bool Vignette = false;
  bool Mute = false;
  bool ExplosionChainReaction = false;
  bool CameraShake = false;
  bool DropOnDeath = false;
  bool Decals = false;
  bool AutoSaveBeforeAds = true;
  bool AutoSaveEveryMin = true;
  bool contextTutorial = false;  ///< Each hint card's flag is set once it has been shown.
  bool selectTutorial = false;
  bool weaponTutorial = false;
  bool rotationTutorial = false;
  bool privacyPolicy = false;
  int KillCount = 0;
  bool LightsEnabled = true;

  /// What a player without a settings file gets.
  static StoredSettings FirstStart();
  void Describe(JsonFields& field);
};

/// The player's settings: read when the scene starts, and written every minute and after each change. Reached through
/// `GlobalSetting::settings`; read its fields directly.
class SettingsData final : public Component, public StoredSettings {
 public:
  using SaveObject = StoredSettings;
  using Component::Describe;

  float DecalsLimit = 400;
  Event<> DataLoaded;  ///< Raised once. What is made later asks `IsDataLoaded`.

  SettingsData() : StoredSettings(FirstStart()) {}

  bool IsDataLoaded() const { return loaded; }
  /// Reads the file; without a readable one, takes the settings of a first start.
  void LoadVolume();
  /// Applies the settings to the mixer, the picture and the camera.
  void GetVolume();
  /// Applies the settings and writes the file.
  void SaveVolume() { Save(&WarningOnce::WarnAgain); }
  /// The same, every minute: a failure that the player has been told of is not told again until a write works.
  void AutoSave() { Save(&WarningOnce::Warn); }
  /// Applies only the volumes and the mute switch.
  void SetAudioSettings() const;
  /// The hint cards will be shown again.
  void ResetTutorial() { SaveTutorialsSeen(false); }
  void SkipTutorial() { SaveTutorialsSeen(true); }

 private:
  void OnCreate() override { LoadVolume(); }
  void OnStart() override;
  void SaveTutorialsSeen(bool seen);
  void Save(void (WarningOnce::*warn)(const std::string&));

  WarningOnce writeWarning;
  bool loaded = false;
};

/// The mixer's level for a volume of 0 to 100.
constexpr float VolumeToDecibels(float volume) { return volume * 0.8f - 80; }

}  // namespace kavit
