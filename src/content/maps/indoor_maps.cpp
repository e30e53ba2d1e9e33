/*
 * Builds four indoor maps and the records that offer them to the player: a hall with a pool, a pit
 * with a turning blade, a long staircase and a small bouncy cell. Each map template starts from
 * `EmptyMap` and lays floors, walls and props by the sizes at the top. The records take their
 * camera limits from the same sizes, so a room and its view change together. Floors run on past
 * the rooms by `kOutOfSight`.
 */
#include "content/effects/effect_kit.h"
#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "content/maps/secret_kit.h"
#include "content/maps/terrain.h"
#include "content/things/thing_kit.h"
#include "core/body/spinning.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/widgets/ui.h"
#include "saves/maps/maps_scene.h"

namespace kavit {
namespace {

// The rooms are larger than the widest view, so that zoomed right out one sees a whole room and no wall around it.
constexpr Rect kTestHall{{-4, 0}, {116, 52}};
constexpr Rect kPool{{102, -3.5f}, {113, 0}};
constexpr float kPoolLevel = -0.4f;

// With the hub at a height of 7, the bottom of the pit lies at 0.6. The blade has to be shorter
// than twice this radius to turn.
constexpr float kPitRadius = 6.4f;
constexpr Rect kBladeHall{{-4, 0}, {88, 59}};  // Its floor is at the height of the blade's hub.
constexpr Vec2 kBladeHub{18, 7};

constexpr Rect kStairwell{{-4, 0}, {88, 52}};
constexpr float kTopLanding = 30;

constexpr Rect kCell{{0, 0}, {9, 5}};

/// Kinematic, so that nothing can stop it. It only just clears the pit.
void AddGreatBlade(Object& map) {
  AddDecor(map, "maps/decor/blade_stand", kBladeHub - Vec2(0, kPitRadius + 0.3f));
  Object& blade = map.AddChild("Great blade", kBladeHub);
  blade.tag = tag::kBound;
  auto& look = blade.Add<SpriteRenderer>();
  look.sprite = LoadSprite("maps/great_blade");
  look.sortingOrder = kGroundOrder - 1;
  // The bar is as long as the picture is wide, and the hub below is as wide as the picture is
  // high. A new picture therefore changes what the blade hits and how closely it clears the pit.
  blade.Add<BoxCollider>(Vec2(look.sprite.Size().x, 30_px)).SetMaterial(&material::kMetal);
  blade.Add<CircleCollider>(look.sprite.Size().y / 2).SetMaterial(&material::kMetal);
  blade.Add<Body>(BodyType::Kinematic);
  blade.Add<Spinning>();
  AddSound(blade, "maps/great_blade", {.volume = 0.5f, .loop = true, .autoplay = true});
}

/// A handrail on posts, between two points of the ground.
void AddHandrail(Object& map, Vec2 from, Vec2 to) {
  constexpr float kPostSpacing = 1.8f, kHeight = 1;
  // Rounds down, so posts stand at least 1.8 apart: a flight 10 wide gets 5 gaps and 6 posts, 2
  // apart. `to` must lie at least one spacing to the right of `from`, or there is no gap to divide
  // by.
  const int gaps = int((to.x - from.x) / kPostSpacing);
  for (int i = 0; i <= gaps; ++i)
    AddDecor(map, "maps/decor/rail_post", from + (to - from) * float(i) / float(gaps) - Vec2(0, 0.3f));
  auto& rail = map.AddChild("Handrail").Add<LineRenderer>();
  rail.points = {from + Vec2(0, kHeight), to + Vec2(0, kHeight)};
  rail.widthMultiplier = 4_px;
  rail.SetColor(Color::Hex(0xe8a55c));
  rail.sortingLayer = SortingLayer::BackGroundItem;
  rail.sortingOrder = kDecorOrder + 1;
}

void AddBumper(Object& map, const Rect& area) {
  Object& bumper = AddTiles(map, "maps/bumper", area, SortingLayer::Default, kGroundOrder).Owner();
  bumper.tag = tag::kBound;
  // Goes on the same object as the tiles and takes its size from the same area, so the bumper
  // bounces exactly where it is drawn.
  bumper.Add<BoxCollider>(area.Size()).SetMaterial(&material::kBouncyRubber);
}

// clang-format off
const Template kDefault{"Default", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  AddFloor(map, kTestHall.min.x - kOutOfSight, kPool.min.x);
  // The floors on either side stop at the pool's edges, and this closes the gap 3.5 lower down.
  AddGround(map, "Pool floor", {{kPool.min.x, -kOutOfSight}, {kPool.max.x, kPool.min.y}});
  AddTiles(map, "maps/pool_tiles", kPool, SortingLayer::BackGroundItem, kDecorOrder);
  // The surface is 0.4 below the floor, which leaves the water 3.1 deep.
  AddWater(map, {kPool.min, {kPool.max.x, kPoolLevel}});
  AddFloor(map, kPool.max.x, kTestHall.max.x + kOutOfSight);
  AddWalls(map, kTestHall);
  AddLabDoor(map, {(kPool.max.x + kTestHall.max.x) / 2, 0});
  return map;
}};

const Template kBlade{"Blade", [](Scene& scene) -> Object& {
  Object& map = EmptyMap(scene);
  map.tag = tag::kBound;  // Or joints would take the blade for a thing.
  // The rims come to x 11.6 and 24.4, both at the height of the hub. The floors and the pit's
  // profile all end on them, which keeps the ground unbroken.
  const Vec2 nearRim = kBladeHub - Vec2(kPitRadius, 0), farRim = kBladeHub + Vec2(kPitRadius, 0);
  AddFloor(map, kBladeHall.min.x - kOutOfSight, nearRim.x, kBladeHub.y);
  AddTerrain(map, {Profile(nearRim).RampTo(kBladeHub - Vec2(0, kPitRadius)).RampTo(farRim), kConcreteGround});
  // The back of the pit, one step behind the other decor so that the stand shows in front of it.
  AddTiles(map, "maps/concrete", {{nearRim.x, 0}, farRim}, SortingLayer::BackGroundItem, kDecorOrder - 1).color = Color::Hex(0xe0e8ff);
  AddFloor(map, farRim.x, kBladeHall.max.x + kOutOfSight, kBladeHub.y);
  // Starts at the hub's height because the floor of this hall is there and not at 0.
  AddWalls(map, {{kBladeHall.min.x, kBladeHub.y}, kBladeHall.max});
  for (const float x : {nearRim.x - 1.5f, farRim.x + 1.5f}) AddDecor(map, "maps/decor/warning_sign", {x, kBladeHub.y});
  AddGreatBlade(map);
  return map;
}};

const Template kBladePreview{"Turning blade", [](Scene& scene) -> Object& {
  // A picture for the menu with a component to animate it; the map itself is not built.
  return ui::Build(scene, ui::Picture(LoadSprite("maps/previews/great_blade")).Cover().With<BladeMapPreview>());
}};

const Template kStairs{"Stairs", [](Scene& scene) -> Object& {
  constexpr int kFlights = 4, kSteps = 25;
  // Four flights share the drop of 30, so each falls 7.5. Over 25 steps that makes each step 0.4
  // wide and 0.3 high.
  constexpr Vec2 kFlight{10, -kTopLanding / kFlights};
  constexpr float kLanding = 0.8f;  // Too short to stop a fall.
  Object& map = EmptyMap(scene);
  Vec2 top{8, kTopLanding};
  Profile stairs = Profile({kStairwell.min.x - kOutOfSight, kTopLanding}).LineTo(top);
  // `top` moves by a flight and a landing each time: from (8, 30) to (18.8, 22.5), and after the
  // fourth flight to (51.2, 0).
  for (int flight = 0; flight < kFlights; ++flight, top += kFlight + Vec2(kLanding, 0)) {
    // Extends `stairs` in place, which is why the result can be dropped.
    stairs.StepsTo(top + kFlight, kSteps).LineTo(top + kFlight + Vec2(kLanding, 0));
    AddHandrail(map, top, top + kFlight);
  }
  AddTerrain(map, {stairs, kConcreteGround});
  // Picks up where the profile ends. The flights use up the whole drop, so that point is at height
  // 0, where this floor lies.
  AddFloor(map, stairs.Points().back().x, kStairwell.max.x + kOutOfSight);
  AddWalls(map, kStairwell);
  AddDecor(map, "maps/decor/warning_sign", {6.8f, kTopLanding});
  return map;
}};

const Template kTiny{"Tiny", [](Scene& scene) -> Object& {
  constexpr float kPad = 0.4f;
  Object& map = EmptyMap(scene);
  // The cell grows by the pad to the left, the right and the top but not below, giving (-0.4, 0)
  // to (9.4, 5.4). The bumpers fill the difference.
  const Rect room{kCell.min - Vec2(kPad, 0), kCell.max + Vec2(kPad)};
  AddFloor(map, -kOutOfSight, kOutOfSight);
  AddWalls(map, room);
  AddBumper(map, {room.min, {kCell.min.x, kCell.max.y}});
  AddBumper(map, {{kCell.max.x, 0}, {room.max.x, kCell.max.y}});
  // Runs the full width of the room, so it also closes the corners above the two side bumpers.
  AddBumper(map, {{room.min.x, kCell.max.y}, room.max});
  return map;
}};
// clang-format on

}  // namespace

const LevelSO kDefaultMap{
    .levelName = "Default",
    .levelNameType = LevelNameType::Default,
    .levelPrefab = &kDefault,
    .availableBackgrounds = {&kHallTheme, &kHillsTheme},
    .description = "A long hall with a pool",
    .levelPreview = "maps/previews/default",
    .cameraPosition = {8, 2.5f},
    .maxCameraPosition = kTestHall.max,
};

const LevelSO kBladeMap{
    .levelName = "Blade",
    .levelNameType = LevelNameType::Blade,
    .levelPrefab = &kBlade,
    .availableBackgrounds = {&kHallTheme, &kMoonTheme},
    .description = "It never stops turning",
    .levelPreview = "maps/previews/blade",
    .levelPreviewPrefab = &kBladePreview,
    .cameraPosition = kBladeHub - Vec2(5.5f, 0.5f),
    .cameraSize = 8.5f,
    .maxCameraPosition = kBladeHall.max,
};

// The hundred steps in the description are the 4 flights of 25 in `kStairs`, so the text has to
// follow those numbers.
const LevelSO kStairsMap{
    .levelName = "Stairs",
    .levelNameType = LevelNameType::Stairs,
    .levelPrefab = &kStairs,
    .availableBackgrounds = {&kHallTheme, &kHillsTheme},
    .description = "A hundred steps down",
    .levelPreview = "maps/previews/stairs",
    .cameraPosition = {7, kTopLanding},
    .cameraSize = 5,
    .maxCameraPosition = kStairwell.max,
};

const LevelSO kTinyMap{
    .levelName = "Tiny",
    .levelNameType = LevelNameType::Tiny,
    .levelPrefab = &kTiny,
    .availableBackgrounds = {&kHallTheme, &kMoonTheme},
    .description = "A cell with bouncy walls",
    .levelPreview = "maps/previews/tiny",
    .cameraPosition = {2.7f, 2.4f},
    .cameraSize = 4.4f,
    .maxCameraPosition = kCell.max,
};

}  // namespace kavit
