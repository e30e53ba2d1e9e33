/*
 * Builds the three backdrops that maps can stand before: a hall, a countryside and outer space.
 * Each template makes one root object, gives it a background controller and hangs pictures below
 * it. The templates are private here and are reached through the theme records at the end, which
 * pair them with a preview, a ground colour and adjustments for certain maps.
 */
#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/wall_fan.h"
#include "saves/maps/level_background_controller.h"

namespace kavit {
namespace {

using Map = LevelNameType;

/// Puts a part of a building in front of the weather, which then falls only beyond the windows.
Object& Indoors(Object& part) {
  // All looks are raised by the same amount, so they keep their order among themselves. Inactive
  // ones are raised too, or they would lie behind the weather once switched on.
  part.ForEachInChildren<SpriteRenderer>([](SpriteRenderer& look) { look.sortingOrder += 2 * kWeatherOrder; },
                                         Inactive::Include);
  return part;
}

// clang-format off
const Template kHall{"Test hall", [](Scene& scene) -> Object& {
  Object& hall = scene.Create();
  hall.Add<DefaultLevelBackgroundController>();
  AddSky(hall, "maps/hall/sky", Band(-47, 63));
  AddScenery(hall, "maps/hall/clouds", Band(4.4f, 64.4f), 0.85f);
  AddScenery(hall, "maps/hall/mountains", Band(1.9f, 6.3f), 0.7f);
  AddScenery(hall, "maps/hall/skyline", Band(1, 5), 0.45f);

  // The three storeys share their edges at 0 and 9, so a change to one band needs the same change
  // in its neighbour, or a gap opens between them.
  Indoors(AddScenery(hall, "maps/hall/upper_floor", Band(-27, 0)).Owner());
  Indoors(AddScenery(hall, "maps/hall/ground_floor", Band(0, 9)).Owner());
  Indoors(AddScenery(hall, "maps/hall/upper_floor", Band(9, 90)).Owner());
  // `x` takes the values 12, 44, 76 and so on up to 204, which makes seven fans.
  for (float x = 12; x < 220; x += 32) Indoors(AddWallFan(hall, {x, 4.6f}, 0.75f));  // On every fourth pillar.
  return hall;
}};

/// A holder at the origin for a layer, which its controller can slide.
Object& Slidable(Object& layer) {
  // The layer must already have a parent, as the holder is made beside it, under that same parent.
  Object& holder = layer.Parent()->AddChild("Layer");
  layer.SetParent(&holder);
  return holder;
}

const Template kCountryside{"Countryside", [](Scene& scene) -> Object& {
  Object& land = scene.Create();
  auto& layers = land.Add<HillsLevelBackgroundController>();
  AddSky(land, "maps/hills/sky", Band(0, 100));
  layers.cloudsLayer = Slidable(AddScenery(land, "maps/hills/clouds", Band(3.6f, 75.6f)).Owner());
  layers.backLayer = Slidable(AddRange(land, "maps/hills/mountains", 1));
  layers.middleLayer = Slidable(AddRange(land, "maps/hills/woods", 0.4f));
  layers.frontLayer = Slidable(AddRange(land, "maps/hills/meadows", -0.2f));
  return land;
}};

const Template kSpace{"Space", [](Scene& scene) -> Object& {
  constexpr float kStarsPerUnit = 6;  // Texels; the view is always 100 units of the star field high.
  Object& space = scene.Create();
  // The size comes from the controller, so that picture and controller agree on how far the field
  // reaches.
  const Rect field = Rect::Around({0, 0}, Vec2(MoonLevelBackgroundController::kStarFieldSize));
  SpriteRenderer& stars = AddScenery(space, "maps/moon/stars", field);
  // At 6 texels to a unit, the 100 units that fill the view's height show 600 texels of the
  // picture.
  stars.sprite.pixelsPerUnit = kStarsPerUnit;
  stars.material = MakeMaterial({.lit = false});
  space.Add<MoonLevelBackgroundController>().stars = stars;

  SpriteRenderer& earth = AddScenery(space, "maps/moon/earth", Rect::Around({10, 4.2f}, {2, 2}), 0.96f);
  earth.drawMode = SpriteDrawMode::Simple;
  // Sharing the material leaves the earth unlit, like the stars.
  earth.material = stars.material;
  AddRange(space, "maps/moon/far_ridge", 0.4f, 0.6f);
  AddRange(space, "maps/moon/near_ridge", -0.2f, 0.3f);
  return space;
}};

}  // namespace

// Holds the address of the template, not a built object: nothing is made until the template is run
// on a scene.
const LevelBackgroundSO kHallTheme{
    .backgroundName = "Test hall",
    .levelBGNameType = LevelBGNameType::Default,
    .levelBackgroundPrefab = &kHall,
    .levelPreviewBackground = "maps/previews/hall_theme",
    .groundColor = Color::Hex(0x8794b0),
    .placements = {{Map::Blade, {.bgOffset = {0, 7}, .previewLift = 30}}, {Map::Water, {.bgOffset = {0, 12}, .previewLift = 30}}},
};

// Fields left out of a placement keep their defaults, as for Stairs, which sets only its scale.
// Those given must follow the order in which the struct declares them.
const LevelBackgroundSO kHillsTheme{
    .backgroundName = "Countryside",
    .levelBGNameType = LevelBGNameType::Hills,
    .levelBackgroundPrefab = &kCountryside,
    .levelPreviewBackground = "maps/previews/hills_theme",
    .groundColor = Color::Hex(0xe0b48a),
    .placements = {
        {Map::Mountain, {.bgOffset = {0, -1}, .scale = 3}},
        {Map::Stairs, {.scale = 2}},
        {Map::Water, {.bgOffset = {0, 11.4f}, .previewLift = 30}},
        {Map::Skate, {.bgOffset = {0, 1}, .scale = 2}},
        {Map::Hills, {.bgOffset = {0, 1}, .scale = 1.5f, .previewLift = 8}},
    },
};

// Placements belong to one theme. Blade has the offset 7 here and in the hall, but a preview lift
// of 30 only there, so a change to one has to be repeated in the other if both should match.
const LevelBackgroundSO kMoonTheme{
    .backgroundName = "Outer space",
    .levelBGNameType = LevelBGNameType::Moon,
    .levelBackgroundPrefab = &kSpace,
    .levelPreviewBackground = "maps/previews/moon_theme",
    .groundColor = Color::Hex(0xd4daee),
    .placements = {{Map::Moon, {.bgOffset = {0, 4}}}, {Map::Blade, {.bgOffset = {0, 7}}}},
};
// clang-format on

}  // namespace kavit
