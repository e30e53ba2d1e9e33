/*
 * Turns a set of options into a working physical object. Whether it is a new root, a child or an
 * existing object, the work ends up in MakeSolid, which adds the sprite first, then the body, the
 * collider fitted to that sprite, and the components for properties, mass and sound. The smaller
 * helpers can also be called alone by templates that build their own colliders, lamps or trigger
 * zones.
 */
#include "content/things/thing_kit.h"

#include "core/body/auto_mass.h"
#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "core/sound/hit_sound_controller.h"
#include "core/spawn/preview_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_outline.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

/// Without it, whatever is round would roll for ever.
constexpr float kRollingDrag = 0.4f;

// Decides by the class of the material's name. Metal is not in the list, so a thing left at the
// default material does not float.
bool Floats(const PhysicsMaterial& material) {
  using enum MaterialClass;
  constexpr MaterialClass kLight[] = {Cloth, Fruit, Paper, Rubber, Hardwood, Wood, Plush};
  return Contains(kLight, ClassOfMaterial(material.name));
}

Collider& AddShape(Object& object, const Sprite& sprite, Shape shape) {
  const Rect visible = sprite.OpaqueBounds();
  const Vec2 size = visible.Size();
  switch (shape) {
    case Shape::Box:
      return object.Add<BoxCollider>(size, visible.Center());
    case Shape::Circle:
      // The shorter side decides: a visible area of 40 by 30 pixels gives a radius of 15, so the
      // circle never sticks out of it.
      return object.Add<CircleCollider>(std::min(size.x, size.y) / 2, visible.Center());
    case Shape::Capsule:
      // Equal sides count as vertical.
      return object.Add<CapsuleCollider>(
          size, size.x > size.y ? CapsuleDirection::Horizontal : CapsuleDirection::Vertical, visible.Center());
    // Meant for Outline, but None would land here too, so callers have to rule it out first.
    default:
      return object.Add<PolygonCollider>(SpriteOutline(sprite));
  }
}

}  // namespace

Object& SolidThing(Scene& scene, const ThingOptions& options) { return MakeSolid(scene.Create(), options); }

Object& SolidPart(Object& parent, std::string name, Vec2 localPosition, const ThingOptions& options) {
  return MakeSolid(parent.AddChild(std::move(name), localPosition), options);
}

Object& MakeSolid(Object& object, const ThingOptions& options) {
  object.tag = options.tag;
  // An explicit choice wins, even `false` on a light material. The material is asked just when
  // none was given.
  if (options.floats.value_or(Floats(options.material))) object.SetLayer(layer::kFloatingProp);
  // A copy, so the collider is fitted to the sprite as loaded. A template that changes the
  // renderer's pivot later must use Shape::None and add its collider afterwards.
  const Sprite sprite = AddSprite(object, options.sprite, options.order).sprite;

  auto& body = object.Add<Body>();
  if (options.shape == Shape::Circle) body.SetAngularDrag(kRollingDrag);
  if (options.shape != Shape::None) AddCollider(object, sprite, options.shape, options.material);

  auto& properties = object.Add<Properties>();
  properties.canBurn = options.burns;
  properties.canBeActivated = options.activatable;
  properties.canBeTaken = options.grip.has_value();
  // A circle collider cannot become an ellipse, so width and height have to change together.
  properties.isProportionalResize = options.shape == Shape::Circle;
  if (options.grip) properties.grabTransform = object.AddChild("Grip", *options.grip);

  // With Shape::None the template adds its colliders after this returns, so here just the extra
  // mass is set.
  object.Add<AutoMass>().massAddition = options.extraMass;
  object.Add<HitSoundController>();
  object.Add<Splash>();
  return object;
}

SpriteRenderer& AddSprite(Object& object, std::string_view sprite, int order) {
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.sprite = LoadSprite(sprite);
  renderer.sortingOrder = order;
  object.Add<PreviewRenderer>(renderer);
  return renderer;
}

Object& AddIndicator(Object& thing, std::string_view sprite, Vec2 localPosition) {
  Object& indicator = thing.AddChild("Indicator", localPosition);
  auto& renderer = indicator.Add<SpriteRenderer>();
  renderer.sprite = LoadSprite(sprite);
  // Shares the thing's order, so the small shift in depth below is what brings the indicator to
  // the front.
  renderer.sortingOrder = thing.Require<SpriteRenderer>().sortingOrder;
  renderer.material = MakeMaterial({.lit = false, .emission = 0.6f});
  thing.Require<Properties>().materialIgnoreList.push_back(renderer);
  indicator.SetLocalZ(-0.001f);
  indicator.SetActive(false);
  return indicator;
}

// Passes on the material's address, so give it a lasting constant and not a temporary.
Collider& AddCollider(Object& object, const Sprite& sprite, Shape shape, const PhysicsMaterial& material) {
  Collider& collider = AddShape(object, sprite, shape);
  collider.SetMaterial(&material);
  return collider;
}

Object& AddForceZone(Object& thing, std::string name, Vec2 localPosition) {
  // The offset goes to the mount, and the zone lies at the mount's origin. The inner object is
  // returned, so colliders and components land on the one with the special layer.
  Object& zone = thing.AddChild(name + " mount", localPosition).AddChild(name);
  zone.SetLayer(layer::kIgnoreRaycast);
  return zone;
}

}  // namespace kavit
