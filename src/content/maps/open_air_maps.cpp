/*
 * Lays out six maps in the open, each as a template that builds the scene and a level record that
 * points to it. A template starts with a root, draws the ground as one or more profiles, turns
 * these into terrain, closes the ends with masts and then adds decoration. Plants, piles and
 * windmills take their heights from the same profiles, so a change to the ground carries them
 * along. The ground runs on past both ends by the distance kept out of sight, while masts and
 * camera limits share the end constants.
 */
#include <initializer_list>
#include <utility>

#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/secret_kit.h"
#include "content/maps/terrain.h"
#include "content/things/thing_kit.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr float kLeft = -4, kFarLeft = kLeft - kOutOfSight;
// Camera limit for height, shared by the maps here except the mountain, whose limit is set from
// its summit.
constexpr float kHighestView = 45;

// Where each map ends.
constexpr float kFieldEnd = 204, kMountainEnd = 150, kLakeEnd = 92, kParkEnd = 150, kHillsEnd = 240, kMoonEnd = 150;

constexpr Vec2 kSummit{44, 48};
// The level lies 0.6 under the shore, so the lake stays within its bed, whose ends are at shore
// height.
constexpr float kShore = 12, kLakeLevel = 11.4f;
constexpr float kDeck = 7;
constexpr float kMoonPlain = 4;

/// Stands one sprite on the ground at each of several places.
void Plant(Object& map, const Profile& ground, std::string_view sprite, std::initializer_list<float> places) {
  // The exchange hands back the old value and flips it for the next, so the first sprite stands as
  // drawn, the second is mirrored, and so on. Heights are looked up on the profile passed in, so a
  // map split into several profiles takes a call for each part.
  bool flipped = false;
  for (const float x : places) AddDecor(map, sprite, ground.At(x)).flipX = std::exchange(flipped, !flipped);
}

/// A board that tells how far it is from the start of the field.
void AddDistanceMarker(Object& map, int distance) {
  Object& board = AddDecor(map, "maps/decor/marker", {distance, 0}).Owner();
  const std::string digits = std::to_string(distance);
  // Starts half the row's span left of the middle, with digits 12 pixels apart: for 120 they stand
  // at -12, 0 and 12.
  Vec2 place{-6_px * float(digits.size() - 1), 52_px};
  for (const char digit : digits) {
    auto& stencil = board.AddChild("Digit", place).Add<SpriteRenderer>();
    stencil.sprite = DigitSprite(digit - '0');
    stencil.color = Color::Hex(0x4a5466);
    stencil.sortingLayer = SortingLayer::BackGroundItem;
    stencil.sortingOrder = kDecorOrder + 1;
    place.x += 12_px;
  }
}

void AddWindmill(Object& map, Vec2 foot) {
  Object& tower = AddDecor(map, "maps/decor/windmill", foot).Owner();
  SpriteRenderer& sails = AddDecor(tower, "maps/decor/sails", {0, 200_px});
  // AddDecor puts the pivot at the bottom edge; the sails have to turn about their middle.
  sails.sprite.pivot = {0.5f, 0.5f};
  ++sails.sortingOrder;
  // One full turn in 16 seconds ends at the angle it began with, so the loop shows no jump.
  sails.Tween({.seconds = 16, .ease = Ease::Linear, .loops = -1},
              [&sails](float t) { sails.Owner().SetAngle(-360 * t); });
}

/// Planks to stand on, whose top runs from `start` to the right, on piles that reach into `bed`.
void AddJetty(Object& map, const Profile& bed, Vec2 start, float length) {
  constexpr float kPileSpacing = 2.5f;
  const Rect area{start - Vec2(0, 12_px), start + Vec2(length, 0)};
  Object& planks = AddTiles(map, "maps/planks", area, SortingLayer::Default, kGroundOrder).Owner();
  planks.tag = tag::kBound;
  planks.Add<BoxCollider>(area.Size()).SetMaterial(&material::kHardwood);
  // Piles are set from the far end back. The water map's jetty runs from 8 to 19, which gives
  // 18.4, 15.9, 13.4, 10.9 and 8.4; the next, 5.9, would miss the planks and ends the loop.
  for (float x = area.max.x - 0.6f; x > area.min.x; x -= kPileSpacing) {
    const Rect pile{bed.At(x) - Vec2(0, 0.5f), {x + 12_px, start.y + 0.3f}};
    AddTiles(map, "maps/decor/pile", pile, SortingLayer::BackGroundItem, kDecorOrder);
  }
}

// clang-format off
const Template kFlatgrass{"Flatgrass", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  const Profile field = Profile({kFarLeft, 0}).LineTo({kFieldEnd + kOutOfSight, 0});
  AddTerrain(map, {field, kGrassGround});
  AddMasts(map, kLeft, kFieldEnd);
  Plant(map, field, "maps/decor/oak", {-9, 13.5f, 36, 64, 67.5f, 95, 126, 144, 173, 196, 210});
  Plant(map, field, "maps/decor/fence", {3, 5.8f, 43, 45.8f, 83, 85.8f, 133, 135.8f, 183, 185.8f});
  Plant(map, field, "maps/decor/bush", {-1.5f, 16, 24, 54, 73, 104, 116, 147, 166, 193});
  // Boards stand at 0, 10 and so on up to 200, as the field ends at 204.
  for (int distance = 0; distance < kFieldEnd; distance += 10) AddDistanceMarker(map, distance);
  AddCakeShow(map);
  return map;
}};

const Template kMountain{"Mountain", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  // Each terrain is given one kind of ground, so the mountain is cut into parts, each beginning
  // exactly where the one before ends: at 22, 36, 40, 47, 75 and 104. Move a joint in one part and
  // its neighbour has to follow, or the ground breaks there.
  const Profile valley = Profile({kFarLeft, 0}).LineTo({14, 0}).RampTo({22, 3});
  const Profile cliff = Profile({22, 3}).CragsTo({28, 17}).LineTo({31, 17.5f}).CragsTo({36, 38});
  const Profile cap = Profile({36, 38}).CragsTo(kSummit - Vec2(4, 0));
  const Profile summit = Profile(kSummit - Vec2(4, 0)).LineTo(kSummit + Vec2(3, 0));
  // The run drops 12 over 13 from x 49, eases down to 31 and rises 0.8 in a last lip at 75, where
  // the scree falls away.
  const Profile piste = Profile(kSummit + Vec2(3, 0)).LineTo({49, 47}).LineTo({62, 35}).RampTo({71, 31}).RampTo({75, 31.8f});
  const Profile scree = Profile({75, 31.8f}).CragsTo({80, 23}).CragsTo({104, 6});
  const Profile meadow = Profile({104, 6}).RampTo({122, 0}).LineTo({kMountainEnd + kOutOfSight, 0});
  for (const Profile& part : {valley, meadow}) AddTerrain(map, {part, {kRockGround.fill, kGrassGround.crust}});
  for (const Profile& part : {cliff, scree}) AddTerrain(map, {part, kRockGround});
  for (const Profile& part : {cap, piste}) AddTerrain(map, {part, kSnowGround});
  AddTerrain(map, {summit, {kSnowGround.fill, kSnowGround.crust}});  // Trodden, so that things stay put.
  AddMasts(map, kLeft, kMountainEnd);
  AddDecor(map, "maps/decor/flag", kSummit - Vec2(2, 0));
  Plant(map, valley, "maps/decor/pine", {-8, 2, 5, 11, 16, 19});
  Plant(map, cliff, "maps/decor/pine", {29.5f});
  Plant(map, piste, "maps/decor/pine", {66, 69.5f});
  Plant(map, meadow, "maps/decor/pine", {107, 111, 118, 121, 129, 138, 141, 154});
  return map;
}};

const Template kWater{"Water", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  const Profile nearShore = Profile({kFarLeft, kShore}).LineTo({5, kShore});
  // Leaves and regains the shore at exactly shore height. The flat bottom at 0, from 44 to 54, is
  // 11.4 under the water.
  const Profile bed = Profile({5, kShore}).LineTo({8, kShore}).CurveTo({17, 8.5f}).CurveTo({30, 0.5f}).CurveTo({37, 1.2f})
      .CurveTo({44, 0}).LineTo({54, 0}).CurveTo({68, 9}).CurveTo({80, kShore}).LineTo({83, kShore});
  const Profile farShore = Profile({83, kShore}).LineTo({kLakeEnd + kOutOfSight, kShore});
  for (const Profile& shore : {nearShore, farShore}) AddTerrain(map, {shore, kGrassGround});
  AddTerrain(map, {bed, kSandGround});
  AddLake(map, bed, kLakeLevel);
  AddMasts(map, kLeft, kLakeEnd);
  AddJetty(map, bed, {8, kShore}, 11);
  Plant(map, nearShore, "maps/decor/oak", {-9, 1});
  Plant(map, farShore, "maps/decor/oak", {86, 97});
  Plant(map, bed, "maps/decor/lifebuoy", {7});
  Plant(map, bed, "maps/decor/weed", {15.5f, 17.5f, 28, 30, 31, 35, 38.5f, 43, 55, 56.5f, 66, 69});
  Plant(map, bed, "maps/decor/wreck", {49});
  return map;
}};

const Template kSkate{"Skate", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  // The deck at the far end, at 11, is 4 higher than the one at the start.
  const Profile park = Profile({kFarLeft, kDeck}).LineTo({6, kDeck})
      .CurveTo({28, 0}).LineTo({34, 0})                                                    // The roll-in.
      .RampTo({44, 2.2f}).LineTo({50, 2.2f}).CurveTo({64, 0}).LineTo({70, 0})              // The table.
      .CurveTo({77, 1}).CurveTo({84, 0}).CurveTo({98, 4}).LineTo({103, 4})                 // A roller, and the way up.
      .LineTo({104, 3.7f}).RampTo({113, 0}).LineTo({128, 0}).RampTo({139, 11})             // The bowl.
      .LineTo({kParkEnd + kOutOfSight, 11});
  AddTerrain(map, {park, kRampGround});
  AddMasts(map, kLeft, kParkEnd);
  Plant(map, park, "maps/decor/floodlight", {4, 33, 66, 101, 126, 144});
  // Placed singly, because Plant would mirror every other picture.
  for (const float x : {-0.5f, 29.5f, 68.5f, 119.0f}) AddDecor(map, "maps/decor/graffiti", park.At(x));
  Plant(map, park, "maps/decor/flag", {44.4f, 139.6f});
  return map;
}};

const Template kHills{"Hills", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  const Profile hills = Profile({kFarLeft, 0}).LineTo({10, 0})
      .CurveTo({21, 1.6f}).CurveTo({31, 0.2f}).CurveTo({47, 3.6f}).CurveTo({60, 1}).CurveTo({80, 6}).LineTo({83, 6})
      .CurveTo({101, 0.5f}).CurveTo({112, 2.5f}).CurveTo({121, 1.2f}).CurveTo({150, 9.5f}).CurveTo({164, 6.5f})
      .CurveTo({184, 12}).LineTo({188, 12}).CurveTo({224, 0}).LineTo({kHillsEnd + kOutOfSight, 0});
  AddTerrain(map, {hills, kGrassGround});
  AddMasts(map, kLeft, kHillsEnd);
  // Both spots are on the level tops of hills, which run from 80 to 83 and from 184 to 188.
  for (const float x : {81.5f, 186.0f}) AddWindmill(map, hills.At(x));
  Plant(map, hills, "maps/decor/oak", {-8, 13, 32, 47, 101, 112, 150, 226, 246});
  Plant(map, hills, "maps/decor/pine", {58, 61, 120, 123, 162, 165, 233});
  Plant(map, hills, "maps/decor/bush", {8, 21, 30, 48.5f, 99, 148, 223});
  Plant(map, hills, "maps/decor/fence", {2, 4.8f, 229});
  return map;
}};

const Template kMoon{"Moon", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  Profile surface({kFarLeft, kMoonPlain});
  // Appends to the one surface, so craters have to be added from left to right, each starting
  // beyond the end of the last. A crater takes 1.5 radii to each side: radius 8 at 50 spans 38 to
  // 62, with its rims at 5 and its bottom at 2.
  const auto crater = [&surface](float x, float radius) {
    const float rim = kMoonPlain + radius / 8, bottom = kMoonPlain - radius / 4;
    surface.LineTo({x - radius * 1.5f, kMoonPlain}).RampTo({x - radius, rim}).RampTo({x, bottom})
        .RampTo({x + radius, rim}).RampTo({x + radius * 1.5f, kMoonPlain});
  };
  crater(24, 4);
  crater(50, 8);
  crater(73, 3);
  crater(112, 15);
  surface.LineTo({kMoonEnd + kOutOfSight, kMoonPlain});
  AddTerrain(map, {surface, kMoonGround});
  AddMasts(map, kLeft, kMoonEnd);
  Plant(map, surface, "maps/decor/lander", {12.5f});
  Plant(map, surface, "maps/decor/flag", {6, 127});
  Plant(map, surface, "maps/decor/boulder", {1, 16.5f, 33, 50, 65, 82, 110, 114, 142});
  return map;
}};
// clang-format on

}  // namespace

const LevelSO kFlatgrassMap{
    .levelName = "Flatgrass",
    .levelNameType = LevelNameType::Flatgrass,
    .levelPrefab = &kFlatgrass,
    .availableBackgrounds = {&kHillsTheme, &kHallTheme},
    .description = "A long, marked range",
    .levelPreview = "maps/previews/flatgrass",
    .cameraPosition = {8, 2.5f},
    .maxCameraPosition = {kFieldEnd, kHighestView},
};

// The view opens beside the summit, at 42, 46, rather than near the left end of the map.
const LevelSO kMountainMap{
    .levelName = "Mountain",
    .levelNameType = LevelNameType::Mountain,
    .levelPrefab = &kMountain,
    .availableBackgrounds = {&kHillsTheme},
    .description = "A cliff and a ski jump",
    .levelPreview = "maps/previews/mountain",
    .cameraPosition = kSummit - Vec2(2, 2),
    .cameraSize = 8,
    .maxCameraPosition = {kMountainEnd, kSummit.y + 22},
};

const LevelSO kWaterMap{
    .levelName = "Water",
    .levelNameType = LevelNameType::Water,
    .levelPrefab = &kWater,
    .availableBackgrounds = {&kHillsTheme, &kHallTheme},
    .description = "Sink or swim",
    .levelPreview = "maps/previews/water",
    .cameraPosition = {11, kShore + 0.5f},
    .cameraSize = 6,
    .maxCameraPosition = {kLakeEnd, kHighestView},
};

// The view opens over the edge of the deck, where the roll-in begins.
const LevelSO kSkateMap{
    .levelName = "Skate",
    .levelNameType = LevelNameType::Skate,
    .levelPrefab = &kSkate,
    .availableBackgrounds = {&kHillsTheme, &kHallTheme},
    .description = "Ramps for big air",
    .levelPreview = "maps/previews/skate",
    .cameraPosition = {6, kDeck + 1},
    .cameraSize = 7,
    .maxCameraPosition = {kParkEnd, kHighestView},
};

const LevelSO kHillsMap{
    .levelName = "Hills",
    .levelNameType = LevelNameType::Hills,
    .levelPrefab = &kHills,
    .availableBackgrounds = {&kHillsTheme},
    .description = "A drive in the country",
    .levelPreview = "maps/previews/hills",
    .cameraPosition = {10, 3.2f},
    .cameraSize = 5.5f,
    .maxCameraPosition = {kHillsEnd, kHighestView},
};

// The one map here that sets its own gravity; 1.62 is the Moon's, in metres per second squared.
const LevelSO kMoonMap{
    .levelName = "Moon",
    .levelNameType = LevelNameType::Moon,
    .levelPrefab = &kMoon,
    .availableBackgrounds = {&kMoonTheme},
    .description = "A sixth of the gravity",
    .levelPreview = "maps/previews/moon",
    .cameraPosition = {8, kMoonPlain + 2.5f},
    .maxCameraPosition = {kMoonEnd, kHighestView},
    .levelGtavity = -1.62f,
};

}  // namespace kavit
