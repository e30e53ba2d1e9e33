/*
 * Gives a thing the component that lets it break, either into fragments made from a template or in
 * place, by a change of picture and outline. Both ways share Configure, so a new option that
 * concerns both belongs there.
 */
#include "content/things/breakables/breakable_kit.h"

#include "engine/physics/collider.h"
#include "props/breakable/breakable.h"
#include "props/breakable/colliders_2d_importer.h"
#include "props/breakable/sprite_breakable.h"

namespace kavit {
namespace {

// Having contents is what turns painting on. Without them the colour falls back to white, with
// paintOnBreak false.
void Configure(BreakableBase& breakable, const BreakOptions& options) {
  breakable.health = options.health;
  breakable.breakForce = options.breakSpeed;
  breakable.breakSounds = LoadTakes(options.sound);
  breakable.onDestroyEffect = options.effect;
  breakable.onDestroyEffectUnderWater = &kCrumbsUnderWater;
  breakable.paintOnBreak = options.contents.has_value();
  breakable.paintColor = options.contents.value_or(kWhite);
}

Colliders2DImporter& AddOutline(Object& shapes, const Sprite& sprite, const PhysicsMaterial& material) {
  Object& source = shapes.AddChild("Outline");
  auto& importer = source.Add<Colliders2DImporter>();
  importer.collidersToImport = {AddCollider(source, sprite, Shape::Outline, material)};
  return importer;
}

}  // namespace

Breakable& MakeBreakable(Object& thing, const Template& fragments, const BreakOptions& options) {
  auto& breakable = thing.Add<Breakable>();
  Configure(breakable, options);
  // The address is stored, so the template must outlive the thing, as a global one does. Callers
  // can append more templates through the returned reference.
  breakable.gibsContainers = {&fragments};
  return breakable;
}

SpriteBreakable& MakeBreakableInPlace(Object& thing, std::string_view brokenSprite, const PhysicsMaterial& material,
                                      const BreakOptions& options) {
  auto& breakable = thing.Add<SpriteBreakable>();
  Configure(breakable, options);
  breakable.mainSpriteRenderer = thing.Require<SpriteRenderer>();
  breakable.brokenSprite = LoadSprite(brokenSprite);
  Object& shapes = thing.AddChild("Shapes");  // The colliders of direct children would add to its mass.
  // The first outline follows the sprite that the renderer has now, so the thing needs its picture
  // before this call.
  breakable.initialCollidersImporter = AddOutline(shapes, breakable.mainSpriteRenderer->sprite, material);
  breakable.brokenCollidersImporter = AddOutline(shapes, breakable.brokenSprite, material);
  return breakable;
}

}  // namespace kavit
