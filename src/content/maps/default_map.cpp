#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/secret_kit.h"

namespace kavit {
namespace {

// A closed room. Its walls are thicker than the widest view, so nothing beyond them is ever seen.
constexpr float kLeft = -4, kRight = 116, kCeiling = 45, kThickness = 40;
constexpr Rect kPool{{102, -3.5f}, {113, 0}};
constexpr float kWaterLevel = -0.4f;

/// The kerb is a child that sorts with the floor, so that stains lie over both.
void AddFloor(Object& map, std::string name, float left, float right) {
  Object& floor = AddGround(map, std::move(name), {{left, -kThickness}, {right, 0}});
  const Rect kerb = Rect::Around({0, kThickness / 2 - 0.16f}, {right - left, 0.32f});
  AddTiles(floor, "maps/kerb", kerb, SortingLayer::Default, floor.Require<SpriteRenderer>().sortingOrder);
}

void AddPool(Object& map) {
  AddGround(map, "Pool floor", {{kPool.min.x, -kThickness}, {kPool.max.x, kPool.min.y}});
  AddTiles(map, "maps/pool_tiles", kPool, SortingLayer::BackGroundItem, -100);
  AddWater(map, {kPool.min, {kPool.max.x, kWaterLevel}});
}

// clang-format off
const Template kRoom{"Default", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  AddFloor(map, "Floor", kLeft - kThickness, kPool.min.x);
  AddPool(map);
  AddFloor(map, "Poolside", kPool.max.x, kRight + kThickness);
  AddGround(map, "Ceiling", {{kLeft - kThickness, kCeiling}, {kRight + kThickness, kCeiling + kThickness}});
  AddGround(map, "Left wall", {{kLeft - kThickness, 0}, {kLeft, kCeiling}});
  AddGround(map, "Right wall", {{kRight, 0}, {kRight + kThickness, kCeiling}});
  AddLabDoor(map, {(kPool.max.x + kRight) / 2, 0});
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
