#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Camera;
class ConstraintController;
class DecalManager;
class GradientMenu;
class Light2D;
class Logger;
class MapLoader;
class PostProcessing;
class SaveSystem;
class SettingsData;
class Slider;
class Template;
class UndoBehaviour;
struct LevelSO;
struct SpawnButtonsSO;
struct WindowByTypeTemp;

/// Which joints are drawn.
enum class RopeViewMode { All, NoActivations, None };

/// The few shared values that a change of scene leaves as they are. An app service, read through `GlobalSetting`.
struct LastingSettings {
  RopeViewMode ropeViewMode = RopeViewMode::All;
  int spawnedObjects = 0;
  std::string saveName;
};

/// What every area of the game shares in a scene. Each scene adds one before anything else and fills in what it has,
/// so a reference may be empty outside the play scene.
class GlobalSetting final : public Component {
 public:
  static constexpr int kClearWeather = 0, kSnow = 1, kRain = 2;

  /// From here on it is the `Instance`, also for the rest of the scene's assembly.
  GlobalSetting();
  ~GlobalSetting() override;

  static GlobalSetting& Instance() { return Service<GlobalSetting>(); }

  // The view
  Ref<Camera> mainCamera;  ///< Its object also carries the touch controller, `SlowMotion` and `SoundController`.
  Ref<Camera> saveCamera;  ///< Takes the icons of saves.
  Ref<PostProcessing> volume;
  Ref<Light2D> globalLight;

  // The world
  float envorimentTemperature = 20;
  Ref<MapLoader> mapLoader;
  std::vector<const LevelSO*> levels;
  Ref<UndoBehaviour> undoBehaviour;
  Ref<SaveSystem> saveSystem;
  Ref<DecalManager> decalManager;
  Ref<ConstraintController> defaultConstraintController;
  Ref<Object> defaultConstraintBody;  ///< The world anchor: a static body at the origin.
  /// How much of a laser beam a physics material of that name throws back.
  std::map<std::string, float, std::less<>> materialReflection;
  LayerMask explosionLayerMask = LayerMask::Default();
  bool isFoolDay = false;  ///< The scene was set up on the first of April.

  // Templates
  const Template* fireEffect = nullptr;
  const Template* soundEmmiter = nullptr;
  const Template* splashEffect = nullptr;
  const Template* contextTutorial = nullptr;
  const Template* rotationTutorial = nullptr;
  const Template* weaponTutorial = nullptr;
  const Template* selectTutorial = nullptr;

  // The interface
  float menuLerpTime = 0.3f;  ///< How long panels take to move, in real seconds.
  Ref<SettingsData> settings;
  Ref<Logger> logger;
  std::vector<WindowByTypeTemp> typedWindows;
  std::shared_ptr<const SpawnButtonsSO> spawnButtonsSo;
  Ref<Slider> shootingSlider;
  Ref<GradientMenu> levelLoaderAnimator;
  Ref<Object> resizer;  ///< The resize handle that is open.
  Ref<AudioSource> UISoundSource;

  // Weather and water
  int weatherID = kClearWeather;
  Ref<Object> rainContainer, snowContainer;
  Ref<AudioSource> ambientSource;
  Clips ambientClips;  ///< One for each weather.
  Clips splashSounds;

  // These outlast the scene.
  RopeViewMode& ropeViewMode;
  int& spawnedObjects;    ///< Since an advert was last asked for.
  std::string& saveName;  ///< As last confirmed by the player.

  Event<> onRopeViewModeChanged;

  /// A number that is no `RopeViewMode` changes nothing, but still raises the event.
  void ChangeViewMode(int mode);
  /// A mode without an ambient clip changes nothing.
  void ChangeWeather(int mode);

  /// Plays a clip once at a world point, where it follows `parent` if given.
  static void PlaySound(const ClipPtr& clip, float volume, Object* parent, Vec2 position);
  /// Shows a white cross for ten seconds, as an aid to debugging.
  static void DrawDebugPoint(Vec2 point);

 private:
  void OnCreate() override;
};

}  // namespace kavit
