/*
 * Makes two objects in the given scene, one for the settings and one for the camera, and links
 * them through mainCamera. Callers reach the camera's object through the returned settings, so the
 * link must be set before the return.
 */
#include "content/scenes/scene_kit.h"

#include "content/catalogue.h"
#include "content/effects/decals.h"
#include "content/effects/effect_kit.h"
#include "content/effects/water.h"
#include "content/maps/maps.h"
#include "content/things/materials.h"
#include "core/layers.h"
#include "engine/render/camera.h"
#include "props/decals/decal_manager.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

GlobalSetting& AddSceneBasics(Scene& scene, SceneType type) {
  Object& settings = scene.Create("GlobalSetting");
  auto& global = settings.Add<GlobalSetting>();
  settings.Add<SceneTypeSetter>(type);

  global.levels = AllMaps();
  // Each call makes a menu object of its own from the built-in one, so no two scenes share it.
  global.spawnButtonsSo = std::make_shared<SpawnButtonsSO>(BuiltInSpawnMenu());
  global.materialReflection = ReflectiveMaterials().GetMaterialReflection();
  global.explosionLayerMask = LayerMask::Of({layer::kDefault, layer::kFloatingBodyPart, layer::kFloatingProp});
  global.fireEffect = &kFireEffect;
  global.soundEmmiter = &kSoundEmmiter;
  global.splashEffect = &kSplashEffect;
  global.splashSounds = LoadTakes("water/splash");
  global.decalManager = AddDecalManager(settings);

  Object& camera = scene.Create("Main Camera");
  camera.SetZ(-10);
  global.mainCamera = camera.Add<Camera>();
  AddSoundBank(camera);
  return global;
}

}  // namespace kavit
