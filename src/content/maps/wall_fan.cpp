/*
 * Stacks three pictures under one tagged and scaled object, of which only the blades get a
 * component of their own.
 */
#include "content/maps/wall_fan.h"

#include "core/tags.h"
#include "engine/render/sprite_renderer.h"
#include "props/toys/toys.h"

namespace kavit {
namespace {

/// In front of the walls.
constexpr int kFanOrder = 500;

Object& AddLayer(Object& fan, const std::string& name) {
  auto& look = fan.AddChild(name).Add<SpriteRenderer>();
  look.sprite = LoadSprite("props/fan_" + name);
  look.sortingLayer = SortingLayer::Background;
  // The new layer is already counted, so the shaft gets 501, the blades 502 and the grille 503:
  // the order of calls decides what covers what.
  look.sortingOrder = kFanOrder + fan.ChildCount();
  return look.Owner();
}

}  // namespace

Object& AddWallFan(Object& parent, Vec2 center, float scale) {
  Object& fan = parent.AddChild("Wall fan", center);
  fan.tag = tag::kBGEnvironment;
  fan.SetLocalScale(Vec2(scale));
  AddLayer(fan, "shaft");
  AddLayer(fan, "blades").Add<RotatingVentel>();
  AddLayer(fan, "grille");
  return fan;
}

}  // namespace kavit
