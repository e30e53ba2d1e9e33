/*
 * Assembles the play scene in one pass, and the laboratory as the same scene with another map.
 * Basics come first, then the objects that the global settings refer to, then the interface, and
 * then the rigs that attach to its parts. Much of the order is forced, because later steps take
 * what earlier ones return or store.
 */
#include "content/scenes/game_scene.h"

#include "content/effects/puffs.h"
#include "content/maps/lab_map.h"
#include "content/scenes/editing_rig.h"
#include "content/scenes/input_rig.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/weather_rig.h"
#include "content/screens/advert_screens.h"
#include "content/screens/chip_editor.h"
#include "content/screens/drive_panel_screen.h"
#include "content/screens/interface.h"
#include "content/screens/play_screen.h"
#include "content/screens/screen_kit.h"
#include "content/screens/vote_screen.h"
#include "core/level_controller.h"
#include "core/slow_motion.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/widgets/ui.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_packer.h"
#include "online/ads/ad_network.h"
#include "online/ads/no_ads_timer.h"
#include "props/lights/scene_light.h"
#include "saves/maps/map_loader.h"

namespace kavit {
namespace {

// A static body is not moved by forces, so what is joined to it stays held to the world.
Object& AddWorldAnchor(Scene& scene) {
  Object& anchor = scene.Create("World anchor");
  anchor.tag = tag::kBound;
  anchor.Add<Body>(BodyType::Static);
  return anchor;
}

Light2D& AddDaylight(Scene& scene) {
  auto& light = scene.Create("Global light").Add<Light2D>();
  light.kind = LightKind::Global;
  light.Owner().Add<LightColorObserver>();
  return light;
}

// The button's handler keeps a reference to the component, so the component has to stay on
// `switches` for as long as the button can be pressed.
void AddSceneLightButton(Object& switches) {
  auto& sceneLight = switches.Add<SceneLight>();
  ui::Build(switches,
            BarButton("brightness_4", "Daylight", "Scene light", [&sceneLight] { sceneLight.OpenColorPicker(); }));
}

}  // namespace

void BuildGameScene(Scene& scene) {
  GlobalSetting& global = AddSceneBasics(scene, SceneType::Game);
  ModPacker::ClearTempFiles();
  // Has to come before any step that could bring saved things back.
  ModLoader::Instance().FinishLoading();  // An auto-save would come back without the things of a late mod.
  global.defaultConstraintBody = AddWorldAnchor(scene);
  global.globalLight = AddDaylight(scene);
  // Must be stored before the play screen is built, which is handed the object behind this
  // pointer.
  global.undoBehaviour = global.Owner().Add<UndoBehaviour>();
  global.undoBehaviour->removeEffect = &kDeleteEffect;

  Object& camera = global.mainCamera->Owner();
  global.volume = camera.Add<PostProcessing>();
  auto& slowMotion = camera.Add<SlowMotion>();
  slowMotion.lerpTime = 0.4f;

  Object& canvas = AddInterface(camera, global);
  // The returned parts of the screen are where the rigs and buttons below attach themselves, so
  // none of those can be added earlier.
  const PlayScreen screen = BuildPlayScreen(canvas, slowMotion, *global.undoBehaviour);
  AddInputRig(camera, canvas, screen);
  AddWeather(camera, screen.sceneButtons);
  AddEditingRig(canvas, screen);
  AddSceneLightButton(screen.switches);
  AddChipEditor(slowMotion);

  auto& advertTimer = scene.Create("Advert pacing").Add<NoAdsTimer>();
  advertTimer.isSandBox = AdSettings::Configured().isSandBox;
  AddAdvertButton(screen.sceneButtons, advertTimer);

  Object& level = scene.Create("Level");
  // One controller is shared by the drive panel, the vote button and the level, so it is made
  // before all three.
  auto& levelCanvas = canvas.Add<LevelCanvasController>();
  AddDrivePanel(screen.overlay, levelCanvas);
  AddVoteButton(screen.sceneButtons, levelCanvas);
  level.Add<LevelController>().levelCanvasController = levelCanvas;
  global.mapLoader = level.Add<MapLoader>();
}

void BuildLabScene(Scene& scene) {
  BuildGameScene(scene);
  // The play scene has to be built first, for that is what stores this scene's map loader in the
  // global settings.
  GlobalSetting::Instance().mapLoader->hiddenMap = &kLabMap;
}

}  // namespace kavit
