#pragma once

#include <optional>
#include <string_view>

#include "content/things/materials.h"
#include "core/tags.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

// What every thing is assembled from:
//
//     const Template kCrate{"Crate", [](Scene& scene) -> Object& {
//       return SolidThing(scene, {.sprite = "things/crate", .material = material::kWood, .shape = Shape::Box});
//     }};
//
// One line in content/catalogue.cpp then puts it into the spawn menu.

namespace kavit {

class Collider;

/// Pixels of a sprite, in world units. Points count from the middle of the sprite, with y up.
constexpr float operator""_px(unsigned long long pixels) { return float(pixels) / kPixelsPerUnit; }
constexpr float operator""_px(long double pixels) { return float(pixels) / kPixelsPerUnit; }

/// How a collider is fitted to what can be seen of a sprite.
enum class Shape {
  Outline,
  Box,
  Circle,
  Capsule,  ///< Along the longer side.
  None,     ///< The template adds colliders of its own.
};

struct ThingOptions {
  std::string_view sprite;
  const PhysicsMaterial& material = material::kMetal;
  Shape shape = Shape::Outline;
  std::string_view tag;
  float extraMass = 0;       ///< On top of its area times its material's density.
  std::optional<Vec2> grip;  ///< Where a hand holds it. Without one, a person cannot pick it up.
  bool activatable = false;  ///< The activate button applies to it.
  bool burns = true;
  std::optional<bool> floats;  ///< Unless given, as its material does.
  int order = 0;               ///< Its sprite's sorting order.
};

/// A new root that falls, collides, sounds, burns and can be saved: a sprite with a collider, a body, `Properties`,
/// `AutoMass` and impact sounds.
Object& SolidThing(Scene& scene, const ThingOptions& options);
/// The same as a child with a body of its own, such as a wheel or a handle, for the template to joint.
Object& SolidPart(Object& parent, std::string name, Vec2 localPosition, const ThingOptions& options);
/// The same for an object that exists already.
Object& MakeSolid(Object& object, const ThingOptions& options);

/// Shows a sprite on the object, and on its ghost and its icon in the spawn menu.
SpriteRenderer& AddSprite(Object& object, std::string_view sprite, int order = 0);
/// A child with a sprite that shines by itself and starts switched off, such as a machine's pilot lamp.
Object& AddIndicator(Object& thing, std::string_view sprite, Vec2 localPosition = {0, 0});
/// `shape` must not be `None`.
Collider& AddCollider(Object& object, const Sprite& sprite, Shape shape, const PhysicsMaterial& material);
/// An object for a trigger that pushes or burns, which touches and queries pass through. It is a grandchild, because
/// the direct children of a thing take its layer.
Object& AddForceZone(Object& thing, std::string name, Vec2 localPosition = {0, 0});

}  // namespace kavit
