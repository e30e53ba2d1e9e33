#include "content/maps/map_kit.h"

#include "content/things/materials.h"
#include "core/body/body_components.h"
#include "core/tags.h"
#include "engine/physics/collider.h"
#include "saves/maps/level_background_controller.h"
#include "saves/maps/map_loader.h"

namespace kavit {
namespace {

/// In front of things, so that what sinks in a little does not show it.
constexpr int kGroundOrder = 100;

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
