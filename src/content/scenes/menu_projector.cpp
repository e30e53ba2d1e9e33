/*
 * Plays short scenes in front of a second camera and shows its picture on a cinema screen in the
 * menu. MenuProjector sets up that camera in the current scene and gives ChangeMenuSkins the three
 * demo templates. Each template builds its ground through Stage, which attaches a script that
 * casts the people and things. Stage looks the camera up by its name, so the camera has to exist,
 * under that name, before a demo is made.
 */
#include "content/scenes/menu_projector.h"

#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/terrain.h"
#include "content/things/breakables/breakables.h"
#include "content/things/explosives/explosives.h"
#include "content/things/people/figures.h"
#include "content/things/plain_things.h"
#include "content/things/vehicles/vehicles.h"
#include "engine/render/camera.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/ui.h"
#include "machines/explosives/detonator.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "saves/maps/level_background_controller.h"
#include "saves/maps/map_loader.h"
#include "ui/menus/change_menu_skins.h"
#include "ui/menus/demo_scene.h"

namespace kavit {
namespace {

using namespace ui;

constexpr Vec2i kFilmSize{800, 450};
// Half the height of the view, in world units. At the film's 16:9 the picture reaches 3.6 up and
// down and 6.4 to each side, so what a demo casts well beyond x = 6.4 or -6.4 starts out of sight.
constexpr float kViewSize = 3.6f;
/// Far from the main camera, which is where the player hears from: the demos stay in the background.
constexpr Vec2 kStudio{0, 30};

// Places in a demo count from the middle of the picture.
constexpr float kFloor = -2.9f, kStanding = kFloor + 1.05f;
constexpr float kCrateSize = 0.66f;

Camera& FilmCamera() { return CurrentScene().Find("Film camera")->Require<Camera>(); }

/// Ground in front of a theme, on which `script` brings on the things.
Object& Stage(Scene& scene, const LevelBackgroundSO& look, const Terrain& ground, void (*script)(DemoScene&)) {
  Object& stage = EmptyMap(scene);
  AddTerrain(stage, ground);
  stage.Require<MapController>().RepaintFloor(look.groundColor);
  Object& scenery = Instantiate(*look.levelBackgroundPrefab, {.parent = &stage, .position = Vec2(0, kFloor)});
  scenery.Require<LevelBackgroundController>().mainCam = FilmCamera();
  // The script is a plain function pointer, so the lambdas given to Stage cannot capture; they
  // reach the scene through their demo argument.
  stage.Add<DemoScene>().script = script;
  return stage;
}

// Builds a triangle: each row has one crate fewer than the row below and starts half a crate
// further right. With x = 2.2 and 5 rows, row 0 has 5 crates with centres from (2.2, -2.57), row 1
// has 4 from (2.53, -1.91), and 15 are cast in all.
void StackCrates(DemoScene& demo, float x, int rows) {
  for (int row = 0; row < rows; ++row)
    for (int i = 0; i < rows - row; ++i)
      demo.Cast(kCrate, Vec2(x, kFloor) + Vec2(float(i) + float(row) / 2, float(row) + 0.5f) * kCrateSize);
}

// clang-format off
const Template kStairsDemo{"Stairs demo", [](Scene& scene) -> Object& {
  // The stairs drop from 0.1 to -2.9 over 5 units in 10 steps, each 0.5 wide and 0.3 high.
  const Profile stairs = Profile({-12, 0.1f}).LineTo({-4.4f, 0.1f}).StepsTo({0.6f, kFloor}, 10).LineTo({12, kFloor});
  return Stage(scene, kHallTheme, {stairs, kConcreteGround}, [](DemoScene& demo) {
    demo.Cast(kHuman, {-4.6f, 1.15f});
    demo.Cast(kRobot, {2.6f, kStanding});
    demo.Cast(kMelonKavit, {4, kStanding});
    demo.Cast(kBarrel, {-10.5f, 2.2f}, {9, 2});
    demo.After(1.2f, [&demo] { demo.Cast(kTyre, {-7.5f, 1.5f}, {7, 1}); });
    demo.After(2.0f, [&demo] { demo.Cast(kPumpkinHead, {-7.5f, 2}, {8, 2}); });
  });
}};

const Template kStuntDemo{"Stunt demo", [](Scene& scene) -> Object& {
  // The ramp peaks 1 unit above the floor at x = -1 and is back down at 1.5, just before the first
  // crate at 2.2.
  const Profile ramp = Profile({-30, kFloor}).LineTo({-8, kFloor}).CurveTo({-1, kFloor + 1}).CurveTo({1.5f, kFloor}).LineTo({60, kFloor});
  return Stage(scene, kHillsTheme, {ramp, kGrassGround}, [](DemoScene& demo) {
    StackCrates(demo, 2.2f, 5);
    demo.Cast(kJeep, {-19, kFloor + 1.2f}, {12, 0}).Require<BaseVehicleController>().OnRightGasPressed();
  });
}};

const Template kBlastDemo{"Blast demo", [](Scene& scene) -> Object& {
  return Stage(scene, kHallTheme, {Profile({-30, kFloor}).LineTo({30, kFloor}), kConcreteGround}, [](DemoScene& demo) {
    StackCrates(demo, 0.9f, 4);
    demo.Cast(kHuman, {-1.2f, kStanding});
    demo.Cast(kOrangeKavit, {-2.6f, kStanding});
    auto& fuse = demo.Cast(kDynamite, {0, kFloor + 2}).Require<Detonator>();
    fuse.delay = 1.8f;
    fuse.Active();
  });
}};
// clang-format on

}  // namespace

Widget MenuProjector() {
  Object& studio = CurrentScene().Create("Film camera");
  studio.SetPosition(kStudio);
  auto& camera = studio.Add<Camera>();
  camera.orthographicSize = kViewSize;
  camera.targetTexture = MakeTexture(kFilmSize.x, kFilmSize.y);
  auto& skins = studio.Add<ChangeMenuSkins>();
  skins.cam = camera;
  skins.scenes = {&kStairsDemo, &kStuntDemo, &kBlastDemo};

  const auto loadReel = [&skins](PreviewProjector& projector) {
    projector.empty = LoadSprite("menu/leader");
    skins.projector = projector;
  };
  // The sheet is at these shares of the frame's picture.
  const auto fitSheet = [](RectTransform& sheet) {
    // The anchors span 256 by 144 of a picture of 272 by 200. That is 16:9 like the film, so the
    // film is not distorted.
    sheet.anchorMin = {8.0f / 272, 48.0f / 200};
    sheet.anchorMax = {264.0f / 272, 192.0f / 200};
  };
  const Widget film = Picture(Sprite(camera.targetTexture)).Cover().Set<RectTransform>(fitSheet);
  return Picture(LoadSprite("menu/cinema")).Add({film.Name("Projector").With<PreviewProjector>(loadReel)});
}

}  // namespace kavit
