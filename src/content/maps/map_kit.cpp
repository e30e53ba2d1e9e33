/*
 * Builds the solid, decorative and background pieces from which maps are put together. Ground,
 * scenery, masts and ripples go through one tiling helper, which centres a child on its area;
 * callers then adjust the renderer it returns or add colliders to its owner. Children are placed
 * relative to their parent, so parts nested in a block or a pool are measured from its centre, not
 * from the map's origin. A map's root has to come from EmptyMap before ground is added, because
 * each block signs up with the controller there.
 */
#include "content/maps/map_kit.h"

#include "content/things/materials.h"
#include "core/body/body_components.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "props/observers.h"
#include "saves/maps/level_background_controller.h"
#include "saves/maps/map_loader.h"

namespace kavit {
namespace {

/// Thicker than the widest view, so that nothing beyond a wall is ever seen.
constexpr float kWallThickness = 90;
constexpr float kMastWidth = 1, kSkyHeight = 110;
constexpr float kKerbDepth = 0.32f;
/// Above the ground and the crust and surface line of terrain.
constexpr int kWallOrder = kGroundOrder + 3;

/// Mass per unit of area. Wood floats half out of it, and a person only just.
constexpr float kWaterDensity = 29;
constexpr float kWaterDrag = 2.5f;
constexpr float kAirThickness = 0.05f;

// An effector has one density for its whole mask, so water carries a separate one for each group
// of layers that floats differently.
void AddBuoyancy(Object& water, LayerMask layers, float density, float surfaceLevel) {
  auto& buoyancy = water.Add<BuoyancyEffector>();
  buoyancy.colliderMask = layers;
  buoyancy.density = density;
  buoyancy.surfaceLevel = surfaceLevel;
  buoyancy.drag = buoyancy.angularDrag = kWaterDrag;
}

// Works in the pool's own space, where the brim is half the height above the centre. The air strip
// rests on the brim and ends 0.05 above it.
void AddSurface(Object& water, const Rect& area) {
  const float top = area.Height() / 2;
  Object& air = water.AddChild("Air", {0, top + kAirThickness / 2});
  air.tag = tag::kAir;
  air.SetLayer(layer::kAir);
  air.Add<BoxCollider>(Vec2(area.Width(), kAirThickness)).SetTrigger(true);

  const Rect line = Rect::Around({0, top - 0.01f}, {area.Width(), 0.1f});
  SpriteRenderer& ripples = AddTiles(water, "maps/ripples", line, SortingLayer::Foreground);
  ripples.color.a = 0.7f;
  // The tiles get a material to themselves, so that scrolling it moves no other sprite. The offset
  // grows by one whole texture width in 4 seconds, so the loop restarts without a jump.
  const MaterialPtr drift = ripples.material = MakeMaterial();
  ripples.Tween({.seconds = 4, .ease = Ease::Linear, .loops = -1}, [drift](float t) { drift->offset.x = t; });
}

}  // namespace

Object& EmptyMap(Scene& scene) { return scene.Create().Add<MapController>().Owner(); }

// The tiling helper names its child after the sprite and centres it on the area, so the name is
// replaced and the collider needs no offset.
Object& AddGround(Object& map, std::string name, const Rect& area, std::string_view sprite) {
  SpriteRenderer& tiles = AddTiles(map, sprite, area, SortingLayer::Default, kGroundOrder);
  map.Require<MapController>().spritesToRepaint.push_back(tiles);
  Object& ground = tiles.Owner();
  ground.name = std::move(name);
  ground.tag = tag::kBound;
  ground.Add<BoxCollider>(area.Size()).SetMaterial(&material::kGround);
  ground.Add<BoundScaler>();
  return ground;
}

// The kerb is placed from the block's centre: (90 - 0.32) / 2 = 44.84 up, plus half its depth,
// 0.16, gives 45, the block's upper edge.
void AddFloor(Object& map, float left, float right, float top) {
  Object& floor = AddGround(map, "Floor", {{left, top - kWallThickness}, {right, top}});
  // A child that sorts with the floor, so that stains lie over both.
  const Rect kerb = Rect::Around({0, (kWallThickness - kKerbDepth) / 2}, {right - left, kKerbDepth});
  AddTiles(floor, "maps/kerb", kerb, SortingLayer::Default, kGroundOrder);
}

void AddWalls(Object& map, const Rect& room) {
  const Rect outside = room.Grown(Vec2(kWallThickness));
  // Floors and slopes run on beyond the room. The walls reach down over their kerbs and are drawn over their edges,
  // so that neither shows through a wall.
  const float foot = room.min.y - kKerbDepth;
  for (Object* wall : {&AddGround(map, "Ceiling", {{outside.min.x, room.max.y}, outside.max}),
                       &AddGround(map, "Left wall", {{outside.min.x, foot}, {room.min.x, room.max.y}}),
                       &AddGround(map, "Right wall", {{room.max.x, foot}, {outside.max.x, room.max.y}})})
    wall->Require<SpriteRenderer>().sortingOrder = kWallOrder;
}

void AddMasts(Object& map, float left, float right) {
  // The masts stand just outside the two limits, leaving the full width between them free. They
  // are drawn one order behind the ground, which covers their feet.
  for (const float x : {left - kMastWidth, right}) {
    const Rect area{{x, -2}, {x + kMastWidth, kSkyHeight}};
    Object& mast = AddTiles(map, "maps/mast", area, SortingLayer::Default, kGroundOrder - 1).Owner();
    mast.tag = tag::kBound;
    mast.Add<BoxCollider>(area.Size()).SetMaterial(&material::kGround);
  }
  AddGround(map, "Ceiling", {{left - kMastWidth, kSkyHeight}, {right + kMastWidth, kSkyHeight + 2}});
}

SpriteRenderer& AddDecor(Object& map, std::string_view sprite, Vec2 foot) {
  constexpr float kSunk = 0.1f;
  auto& decor = map.AddChild(std::string(sprite), foot - Vec2(0, kSunk)).Add<SpriteRenderer>();
  decor.sprite = LoadSprite(sprite).WithPivot({0.5f, 0});
  decor.sortingLayer = SortingLayer::BackGroundItem;
  decor.sortingOrder = kDecorOrder;
  return decor;
}

// Ten equal cells lie in a row, 0 first: in a strip 120 wide, digit 3 would start at 36. The digit
// must be 0 to 9, or the part falls outside the strip.
Sprite DigitSprite(int digit) {
  const Sprite strip = LoadSprite("maps/digits");
  const int width = strip.rect.width / 10;
  return strip.Part({digit * width, 0, width, strip.rect.height});
}

Object& AddWater(Object& map, const Rect& area) {
  Object& water = map.AddChild("Water", area.Center());
  water.tag = tag::kWater;
  water.SetLayer(layer::kWater);
  auto& look = water.Add<SpriteRenderer>();
  look.sprite = WhiteSprite();
  look.drawMode = SpriteDrawMode::Sliced;
  look.size = area.Size();
  look.color = Color::Hex(0x1c8ce8, 0.33f);
  look.sortingLayer = SortingLayer::Foreground;
  look.sortingOrder = -1;

  auto& basin = water.Add<BoxCollider>(area.Size());
  basin.SetTrigger(true);
  basin.SetMaterial(&material::kWater);
  water.Add<WaterObserver>();
  const float top = area.Height() / 2;
  AddBuoyancy(water, LayerMask::Of({layer::kFloatingBodyPart, layer::kFloatingProp}), kWaterDensity, top);
  // Density 0 gives no lift, so things on the default layer sink but still feel the drag.
  AddBuoyancy(water, LayerMask::Of({layer::kDefault}), 0, top);
  AddSurface(water, area);
  return water;
}

SpriteRenderer& AddTiles(Object& parent, std::string_view sprite, const Rect& area, SortingLayer layer, int order) {
  auto& tiles = parent.AddChild(std::string(sprite), area.Center()).Add<SpriteRenderer>();
  tiles.sprite = LoadSprite(sprite);
  tiles.drawMode = SpriteDrawMode::Tiled;
  tiles.size = area.Size();
  tiles.sortingLayer = layer;
  tiles.sortingOrder = order;
  return tiles;
}

// The order is the number of children before this one is added: on an empty background the first
// layer gets 0 and the second 1.
SpriteRenderer& AddScenery(Object& background, std::string_view sprite, const Rect& area, float distance) {
  // Each layer is in front of those added before it.
  SpriteRenderer& tiles = AddTiles(background, sprite, area, SortingLayer::Background, background.ChildCount());
  tiles.Owner().tag = tag::kBGEnvironment;
  // The component takes the share negated. Scenery that stands in the scene gets no component at
  // all.
  if (distance != 0) tiles.Owner().Add<Paralax>().paralaxEffect = -distance;
  return tiles;
}

void AddSky(Object& background, std::string_view sprite, const Rect& area) {
  SpriteRenderer& sky = AddScenery(background, sprite, area);
  sky.sprite = LoadSmoothSprite(sprite);
  sky.drawMode = SpriteDrawMode::Sliced;
}

Object& AddRange(Object& background, std::string_view sprite, float foot, float distance) {
  constexpr float kDepth = 80;
  const Sprite picture = LoadSprite(sprite);
  // A texel short, or the bottom row would bleed in at the top.
  const float height = picture.Size().y - 1 / picture.pixelsPerUnit;
  SpriteRenderer& range = AddScenery(background, sprite, Band(foot, foot + height), distance);
  // Centred so that the apron reaches 0.05 up into the range and leaves no gap. As a child of the
  // range it moves with it, whatever the distance.
  const Rect below = Rect::Around({0, -(height + kDepth) / 2}, {range.size.x, kDepth + 0.1f});
  SpriteRenderer& apron = AddTiles(range.Owner(), sprite, below, SortingLayer::Background, range.sortingOrder);
  apron.sprite = picture.Part({0, 0, 1, 1});
  apron.drawMode = SpriteDrawMode::Sliced;
  return range.Owner();
}

}  // namespace kavit
