#include "content/effects/decals.h"

#include "core/tags.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "props/decals/decal_manager.h"

namespace kavit {
namespace {

/// Decals are laid at this scale, at which their pixels match the world's.
constexpr float kUsualScale = 0.3f;

/// From a strip of square pictures, drawn pale so that they take any colour.
Decal Kind(std::string name) {
  const Sprite strip = LoadSprite("decals/" + name).WithPixelsPerUnit(kPixelsPerUnit * kUsualScale);
  const int side = strip.rect.height;
  Decal kind{std::move(name)};
  for (int left = 0; left < strip.rect.width; left += side) kind.sprites.push_back(strip.Part({left, 0, side, side}));
  return kind;
}

// clang-format off
const Template kDecal{"Decal", [](Scene& scene) -> Object& {
  Object& decal = scene.Create();
  decal.tag = tag::kDecal;
  decal.Add<SpriteRenderer>().maskInteraction = MaskInteraction::VisibleInside;
  decal.Add<DecalDestroyer>();
  return decal;
}};
// clang-format on

}  // namespace

DecalManager& AddDecalManager(Object& object) {
  auto& manager = object.Add<DecalManager>();
  manager.defaultGameObject = &kDecal;
  manager.decals = {Kind("splat"), Kind("scratch"), Kind("soot"), Kind("slime")};
  return manager;
}

}  // namespace kavit
