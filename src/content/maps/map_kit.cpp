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

/// In front of things, so that what sinks in a little does not show it.
constexpr int kGroundOrder = 100;

/// Mass per unit of area. Wood floats half out of it, and a person only just.
constexpr float kWaterDensity = 29;
constexpr float kWaterDrag = 2.5f;
constexpr float kAirThickness = 0.05f;

void AddBuoyancy(Object& water, LayerMask layers, float density, float surfaceLevel) {
  auto& buoyancy = water.Add<BuoyancyEffector>();
  buoyancy.colliderMask = layers;
  buoyancy.density = density;
  buoyancy.surfaceLevel = surfaceLevel;
  buoyancy.drag = buoyancy.angularDrag = kWaterDrag;
}

void AddSurface(Object& water, const Rect& area) {
  const float top = area.Height() / 2;
  Object& air = water.AddChild("Air", {0, top + kAirThickness / 2});
  air.tag = tag::kAir;
  air.SetLayer(layer::kAir);
  air.Add<BoxCollider>(Vec2(area.Width(), kAirThickness)).SetTrigger(true);

  const Rect line = Rect::Around({0, top - 0.01f}, {area.Width(), 0.1f});
  SpriteRenderer& ripples = AddTiles(water, "maps/ripples", line, SortingLayer::Foreground);
  ripples.color.a = 0.7f;
  const MaterialPtr drift = ripples.material = MakeMaterial();
  ripples.Tween({.seconds = 4, .ease = Ease::Linear, .loops = -1}, [drift](float t) { drift->offset.x = t; });
}

}  // namespace

Object& EmptyMap(Scene& scene) { return scene.Create().Add<MapController>().Owner(); }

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

SpriteRenderer& AddScenery(Object& background, std::string_view sprite, const Rect& area, float distance) {
  // Each layer is in front of those added before it.
  SpriteRenderer& tiles = AddTiles(background, sprite, area, SortingLayer::Background, background.ChildCount());
  tiles.Owner().tag = tag::kBGEnvironment;
  if (distance != 0) tiles.Owner().Add<Paralax>().paralaxEffect = -distance;
  return tiles;
}

}  // namespace kavit
