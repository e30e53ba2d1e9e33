/*
 * Builds three pieces of gear that are worn on limbs. Each recipe makes a solid object first, then
 * adds the wearable component and fills in its sounds and sorting position. Two of them also have
 * their picture prepared for stretching. The last one takes two private effect templates by
 * address, which works because those are namespace constants that outlive the objects pointing at
 * them.
 */
#include "content/things/people/medical.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "people/gear/first_aid.h"
#include "people/gear/limb_connector.h"
#include "props/effects/particle_helpers.h"

namespace kavit {
namespace {

// Base sorting position of worn gear. The bandage uses 3, the splint 4 and the connector 5, so no
// two of them share a place on the same limb.
constexpr float kOverClothes = 3;
constexpr Color kGlow = Color::Hex(0xa5e3f5);

/// Lets the picture widen to fit a limb, but for its two sides.
void MakeStretchy(const Object& thing, float sidePixels) {
  // The sprite renderer must exist already, so call this after SolidThing. `sidePixels` counts
  // pixels of the picture, not world units: callers pass 4, not 4_px.
  auto& look = thing.Require<SpriteRenderer>();
  look.sprite = look.sprite.WithBorder({.left = sidePixels, .right = sidePixels});
  look.drawMode = SpriteDrawMode::Sliced;
  // Starts at the picture's natural size, which the collider was fitted to.
  look.size = look.sprite.Size();
}

// Relies on AddIndicator, which looks up the sprite renderer and Properties of `connector`, so
// both must have been added before.
SpriteRenderer& AddSpinner(Object& connector) {
  Object& band = AddIndicator(connector, "gear/connector_band", {0, 0});
  // AddIndicator leaves its child switched off, but this band shows from the start.
  band.SetActive(true);
  auto& look = band.Require<SpriteRenderer>();
  // Tiling repeats the picture over the given size instead of stretching it.
  look.drawMode = SpriteDrawMode::Tiled;
  look.size = {10_px, 2_px};
  return look;
}

// clang-format off
/// Blue or green sparks, in a flash that turns to smoke.
const Template kConnectorSparks{"Connector sparks", [](Scene& scene) -> Object& {
  Object& flash = scene.Create();
  auto& glow = flash.Add<SpriteRenderer>();
  // Twice the pixels per unit means half the size: a disc 32 pixels wide at 16 per unit spans 2
  // units, and at 32 per unit only 1.
  glow.sprite = SoftDiscSprite().WithPixelsPerUnit(2 * SoftDiscSprite().pixelsPerUnit);
  glow.color = kGlow;
  glow.sortingLayer = SortingLayer::Foreground;
  flash.Add<Desintegrate>();

  ParticleSystem& sparks = AddParticles(flash.AddChild("Sparks"), {
      .burst = 22, .lifetime = {0.25f, 0.6f}, .speed = {0.8f, 3}, .size = {1_px, 2_px}, .drag = 5,
      .colorOverLife = FadeOut(0.4f), .alongVelocity = true, .stretch = 0.03f, .whenDone = WhenDone::Destroy});
  const auto shining = [](Color color) { return MakeMaterial({.color = color, .lit = false, .emission = 1}); };
  // The randomizer gets the particle system paired with its two candidate materials, one per
  // colour.
  sparks.Owner().Add<ParticleRandomizer>().particles = {{sparks, {shining(kGlow), shining(Color::Hex(0xa9d86a))}}};
  return flash;
}};

const Template kConnectorBubbles{"Connector bubbles", [](Scene& scene) -> Object& {
  // Negative gravity makes the bubbles rise, while the drag brakes their first rush.
  return ParticleBurst(scene, {.burst = 14, .lifetime = {0.5f, 1}, .speed = {0.4f, 1.5f}, .size = {3_px, 5_px},
                               .gravity = -0.25f, .drag = 4, .colorOverLife = FadeOut(0.6f),
                               .sprite = LoadSprite("gear/bubble")});
}};

}  // namespace

const Template kBandage{"Bandage", [](Scene& scene) -> Object& {
  Object& roll = SolidThing(scene, {.sprite = "gear/bandage", .material = material::kCloth, .shape = Shape::Box});
  auto& bandage = roll.Add<Bandage>();
  bandage.bandageTiles = LoadSprite("gear/bandage_tiles");
  bandage.wearSounds = LoadTakes("gear/tape");
  bandage.sortingPos = kOverClothes;
  return roll;
}};

const Template kSplint{"Splint", [](Scene& scene) -> Object& {
  Object& slats = SolidThing(scene, {.sprite = "gear/splint", .material = material::kWood, .shape = Shape::Box});
  MakeStretchy(slats, 4);
  auto& splint = slats.Add<Splint>();
  splint.wearSounds = LoadTakes("gear/buckle");
  splint.sortingPos = kOverClothes + 1;
  return slats;
}};

const Template kLimbConnector{"Limb connector", [](Scene& scene) -> Object& {
  Object& cuff = SolidThing(scene, {.sprite = "gear/connector", .material = material::kToughPlastic,
                                    .shape = Shape::Box, .burns = false});
  MakeStretchy(cuff, 4);
  auto& connector = cuff.Add<LimbConnector>();
  connector.sortingPos = kOverClothes + 2;
  // Two variants of one effect, for use in air and under water. Both are templates, so nothing is
  // created until one is needed.
  connector.wearEffect = &kConnectorSparks;
  connector.wearEffectUnderwater = &kConnectorBubbles;
  connector.spinner = AddSpinner(cuff);
  connector.wearSource = AddSound(cuff, "gear/connector_on");
  connector.grabSource = AddSound(cuff, "gear/connector_pull", {.loop = true});
  connector.takeOffSound = LoadClip("gear/connector_off");
  return cuff;
}};
// clang-format on

}  // namespace kavit
