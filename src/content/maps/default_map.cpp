#include "content/maps/map_kit.h"
#include "content/maps/maps.h"

namespace kavit {
namespace {

// A closed room. Its walls are thicker than the widest view, so nothing beyond them is ever seen.
constexpr float kLeft = -4, kRight = 108, kCeiling = 45, kThickness = 40;

// clang-format off
const Template kRoom{"Default", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  AddGround(map, "Floor", {{kLeft - kThickness, -kThickness}, {kRight + kThickness, 0}});
  AddGround(map, "Ceiling", {{kLeft - kThickness, kCeiling}, {kRight + kThickness, kCeiling + kThickness}});
  AddGround(map, "Left wall", {{kLeft - kThickness, 0}, {kLeft, kCeiling}});
  AddGround(map, "Right wall", {{kRight, 0}, {kRight + kThickness, kCeiling}});
  AddTiles(map, "maps/kerb", {{kLeft, -0.32f}, {kRight, 0}}, SortingLayer::Default, 101);
  return map;
}};
// clang-format on

}  // namespace

const LevelSO kDefaultMap{
    .levelName = "Default",
    .levelNameType = LevelNameType::Default,
    .levelPrefab = &kRoom,
    .availableBackgrounds = {&kHallTheme},
    .cameraPosition = {8, 2.5f},
    .maxCameraPosition = {kRight, kCeiling},
};

}  // namespace kavit
