/*
 * Assembles the laboratory level out of shared map parts and hands it over as one level record.
 * The map template puts up the solid blocks first, then sets doors, instruments, props and signs
 * at fixed spots along the floor, whose top is height 0. A second template builds the walls seen
 * behind the room, and the theme joins it with the colour for the ground blocks. Room and
 * background take their edges from the same constants, so the two stay aligned when one of these
 * is changed.
 */
#include "content/maps/lab_map.h"

#include "content/effects/effect_kit.h"
#include "content/maps/lab_instruments.h"
#include "content/maps/map_kit.h"
#include "content/maps/secret_kit.h"
#include "content/screens/screen_kit.h"
#include "content/things/props/bio_hazard_barrel.h"
#include "content/things/props/party.h"
#include "content/things/thing_kit.h"
#include "core/body/body_components.h"
#include "core/layers.h"
#include "core/spawn/object_catalogue.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/widgets/ui.h"
#include "input/camera/camera_companions.h"
#include "props/bio_hazard.h"
#include "saves/maps/level_background_controller.h"

namespace kavit {
namespace {

using namespace ui;

// A low room that ends in a shaft, tall enough for a fall to burst the barrel.
constexpr float kLeft = -4, kShaft = 26, kRight = 32, kCeiling = 6, kShaftTop = 44, kThickness = 40;
// Height of the bench's upper face above the floor. The Morse key and the transmitter are placed
// from it too, so they move along with the bench.
constexpr float kBenchTop = 44_px;

// clang-format off
Widget Sign(std::string text, Color color = Color::Hex(0xffc845)) {
  return Row({Label(std::move(text)).FontSize(36).Bold().Ink(theme::kTextOnAccent)}).Background(color).Padding({24, 8})
      .IgnorePointer();
}

// The blocks meet edge to edge, without overlap: the ceiling stops at 26, where the shaft opens,
// and the shaft's own lid spans 26 to 32 at height 44. Floor and right wall run 40 past the room,
// to 72.
void AddShell(Object& map) {
  const float outside = kLeft - kThickness, top = kShaftTop + kThickness;
  AddGround(map, "Floor", {{outside, -kThickness}, {kRight + kThickness, 0}});
  AddGround(map, "Left wall", {{outside, 0}, {kLeft, kCeiling}});
  AddGround(map, "Ceiling", {{outside, kCeiling}, {kShaft, top}});
  AddGround(map, "Shaft top", {{kShaft, kShaftTop}, {kRight, top}});
  AddGround(map, "Right wall", {{kRight, 0}, {kRight + kThickness, top}});
}

void AddWayOut(Object& map, float x) {
  Object& door = AddFixture(map, "Way out", "secrets/door", {x, 70_px});
  AddWallPanel(door.AddChild("Handle", {0, -8_px}), SceneButton("Way out", "MainMenu").WithIcon("exit_to_app").Primary());
}

/// Things can stand on it, but cannot be tied to it.
void AddBench(Object& map, float x) {
  Object& bench = AddFixture(map, "Bench", "secrets/bench", {x, kBenchTop / 2});
  // Centred 3 pixels under the upper face because the board is 6 thick: 22 + 19 + 3 = 44 pixels,
  // exactly kBenchTop.
  Object& top = bench.AddChild("Top", {0, kBenchTop / 2 - 3_px});
  top.tag = tag::kBound;
  top.Add<BoxCollider>(Vec2(220_px, 6_px)).SetMaterial(&material::kMetal);
  top.Add<NonInteractive>();
}

/// A blaster's bolt makes it send a picture, as sound. The bolt knows it by its name.
void AddTransmitter(Object& map, float x) {
  Object& set = AddFixture(map, "SSTV", "secrets/transmitter", {x, kBenchTop + 22_px});
  set.tag = tag::kBound;
  set.Add<BoxCollider>(Vec2(48_px, 34_px)).SetMaterial(&material::kMetal);
  AddSound(set, "secrets/slow_scan");
}

void AddScanner(Object& map, float x) {
  Object& arch = AddFixture(map, "Scanner", "secrets/scanner", {x, 60_px});
  arch.SetLayer(layer::kIgnoreRaycast);
  // A trigger lets things pass through the arch. 104 high around a centre at 60, it covers 8 to
  // 112 pixels above the floor.
  arch.Add<BoxCollider>(Vec2(56_px, 104_px)).SetTrigger(true);
  arch.Add<ZoneSelect>();
  AddWallPanel(arch.AddChild("Sign", {0, 74_px}), Sign("Selector", Color::Hex(0xa9d86a)));
}

const Template kLab{"Lab", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  AddShell(map);
  AddWayOut(map, 5.4f);
  AddKeypad(map.AddChild("Keypad", {7.6f, 1.9f}));
  AddBench(map, 11.2f);
  AddWhiteboard(map.AddChild("Whiteboard", {11.2f, 3.6f}));
  AddMorseKey(map.AddChild("Morse key", {10.4f, kBenchTop}));
  AddTransmitter(map, 12.7f);
  AddTestConsole(map.AddChild("Test console", {16.2f, 2.1f}));
  AddScanner(map, 20);
  AddWallPanel(map.AddChild("Sign", {23, 2}), Sign("Do not shake"));
  ObjectCatalogue::Instance().Mark(Instantiate(kPinata, {.position = Vec2(23, 0.5f)}));
  // 29 is midway between the shaft's sides at 26 and 32, under the only part of the room that is
  // higher than 6.
  Object& barrel = Instantiate(kBioHazardBarrel, {.position = Vec2(29, 0.6f)});
  barrel.Require<BioHazard>().text = AddWallPanel(map.AddChild("Sign", {29, 2}), Sign("Do not drop"));
  return map;
}};

const Template kLabWalls{"Lab walls", [](Scene& scene) -> Object& {
  Object& walls = scene.Create();
  walls.Add<DefaultLevelBackgroundController>();
  AddScenery(walls, "secrets/lab_wall", {{kLeft, 0}, {kRight, kCeiling}});
  AddScenery(walls, "secrets/shaft_wall", {{kShaft, kCeiling}, {kRight, kShaftTop}});
  return walls;
}};
// clang-format on

const LevelBackgroundSO kLabTheme{
    .backgroundName = "Lab",
    .levelBackgroundPrefab = &kLabWalls,
    .groundColor = Color::Hex(0x55627a),
};

}  // namespace

const LevelSO kLabMap{
    .levelName = "Lab",
    .levelPrefab = &kLab,
    .availableBackgrounds = {&kLabTheme},
    .cameraPosition = {7, 2.5f},
    .maxCameraPosition = {kRight, kShaftTop},
};

}  // namespace kavit
