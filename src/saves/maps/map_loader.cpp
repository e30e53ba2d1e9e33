/*
 * Sets up the play scene from the choice left in `ScenesTransitionVariables`. `OnCreate` picks the
 * map, builds it and places the camera; `OnStart` then adds the background and, if asked to, loads
 * the automatic save. Changing the theme later runs `SetLevelBackground` again on the same map, so
 * that method has to work both for the first background and for a replacement.
 */
#include "saves/maps/map_loader.h"

#include "core/global_setting.h"
#include "core/prefs/player_model.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "engine/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "mods/loading/mod_loader.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/format/save_files.h"
#include "saves/maps/level_background_controller.h"
#include "saves/scene/save_system.h"
#include "ui/motion/gradient_menu.h"

namespace kavit {
namespace {

constexpr int kFramesBeforeGravity = 3;

Routine LoadAutoSave() {
  // It may hold things that mods bring.
  while (ModLoader::Instance().IsLoading()) co_await NextFrame();
  const std::string fileName = SaveFileName(kAutoSaveName);
  // A missing file and a load that yields no group end the same way: the map simply starts empty.
  Object* group = SaveSystem::IsSaveExists(fileName) ? GlobalSetting::Instance().saveSystem->Load(fileName) : nullptr;
  if (!group) co_return;
  StatisticManagerController::SendEventWithParam("ObjectSpawned", group->name);
  ReleaseLoadedGroup(*group);
}

}  // namespace

void MapController::RepaintFloor(Color color) {
  for (Renderer* ground : spritesToRepaint) ground->OwnMaterial().color = color;
}

void MapLoader::OnCreate() {
  const GlobalSetting& global = GlobalSetting::Instance();
  // A reference, so the fallback name below is stored in the service too, where later readers find
  // it.
  std::string& mapName = ScenesTransitionVariables::Instance().mapName;
  if (mapName.empty()) {
    Log::Info("No map");
    mapName = dropDownDebugMap;
  }
  for (const LevelSO* level : global.levels)
    if (level->levelName == mapName) currentLevelSO = level;
  // This comes after the search so that it wins over the chosen name, which stays in `mapName`
  // unchanged.
  if (hiddenMap) currentLevelSO = hiddenMap;
  // Leaves `currentLevelSO` null, which `SetLevelBackground` and `ChangeMapBackground` check
  // before they touch the map.
  if (!currentLevelSO) return Log::Error("There is no map named \"{}\"", mapName);

  lastLoadedMap = Instantiate(*currentLevelSO->levelPrefab);
  Object& camera = global.mainCamera->Owner();
  camera.SetPosition(currentLevelSO->cameraPosition);
  global.mainCamera->orthographicSize = currentLevelSO->cameraSize;
  camera.Require<CameraMovementForPhone>().maxPos = currentLevelSO->maxCameraPosition;
}

void MapLoader::OnStart() {
  SetLevelBackground();
  if (ScenesTransitionVariables::Instance().isAutoSaveScene && !hiddenMap) Start(LoadAutoSave());
  ShowEarnedAchievements();
}

void MapLoader::SetLevelBackground() {
  if (!currentLevelSO) return Log::Warning("SetLevelBackground currentLevelSO == null !!");
  const LevelNameType map = currentLevelSO->levelNameType;
  const LevelBackgroundSO& theme = currentLevelSO->ChosenTheme();
  const BackgroundPlacement place = theme.PlacementFor(map);

  // Empty on the first run; on a change of theme it is the old scenery, which would otherwise stay
  // behind the new.
  if (levelBackgroundGO) levelBackgroundGO->Destroy();
  levelBackgroundGO =
      Instantiate(*theme.levelBackgroundPrefab, {.position = place.bgOffset, .scale = Vec2(place.scale)});
  Log::Info("BGScale:{}", place.scale);
  auto& controller = levelBackgroundGO->Require<LevelBackgroundController>();
  // The controllers read both values in `LateUpdate`, so they are filled in as soon as the scenery
  // is built.
  controller.mainCam = GlobalSetting::Instance().mainCamera;
  controller.maxCamPosition = currentLevelSO->maxCameraPosition;

  // The ground belongs to the map and not to the theme, so it is recoloured instead of rebuilt.
  lastLoadedMap->Require<MapController>().RepaintFloor(theme.groundColor);
  Start(ApplyGravityAsync());
  StatisticManagerController::SendEventWithTwinParams("MapTheme_Changed", NameOf(map), NameOf(theme.levelBGNameType));
}

// Started only by `SetLevelBackground`, past its null check, so `currentLevelSO` is set. A change
// of theme sets the same gravity once more.
Routine MapLoader::ApplyGravityAsync() {
  for (int frame = 0; frame < kFramesBeforeGravity; ++frame) co_await NextFrame();
  Service<Physics>().SetGravity({0, currentLevelSO->levelGtavity});
}

void MapLoader::ChangeMapBackground(int themeIndex) {
  if (!currentLevelSO || themeIndex < 0 || themeIndex >= int(currentLevelSO->availableBackgrounds.size())) return;
  GradientMenu& wipe = *GlobalSetting::Instance().levelLoaderAnimator;
  wipe.Open();
  // Must be stored before the swap, since `SetLevelBackground` takes no index and learns the theme
  // through `ChosenTheme`, which reads it from `PlayerModel`.
  PlayerModel::Instance().SetMapBGIndex(int(currentLevelSO->levelNameType), themeIndex);
  // Halfway through, the wipe covers the whole screen.
  After(
      wipe.lerpTime / 2, [this] { SetLevelBackground(); }, TimeBase::Real);
}

}  // namespace kavit
