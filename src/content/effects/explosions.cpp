/*
 * Builds blasts by making a flash as the root object and hanging layers of fire, smoke, sparks,
 * debris or bubbles on it. The templates differ mainly in the counts, speeds, arcs and lifetimes
 * that they hand to the shared layer functions, and some then adjust a finished layer through
 * ChangeSettings. The shock wave and the fire sheet are built otherwise: they have no particles,
 * but a trigger with a point effector that pushes, and a picture to show where it is.
 */
#include "content/effects/explosions.h"

#include "content/effects/blast_layers.h"
#include "core/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/render/sprite_renderer.h"
#include "machines/explosives/waves.h"

namespace kavit {
namespace {

constexpr Color kFoam = Color::Hex(0xe8fbff), kShallows = Color::Hex(0xa5e3f5);
constexpr Color kEarth = Color::Hex(0x6b4226);

// The scale goes to the flash alone, whose object carries all the other layers. Counts and speeds
// are therefore the same for the small, the usual and the large explosion, which are made at 0.7,
// 1 and 1.5.
Object& Explosion(Scene& scene, float scale) {
  Object& blast = BlastFlash(scene, scale);
  AddBlastSmoke(blast, {.count = 16, .speed = {1, 7}, .arc = 220});
  AddFireballs(blast, {.count = 16, .speed = {6, 13}, .arc = 220, .size = 0.55f, .seconds = 0.8f});
  AddFireballs(blast, {.count = 16, .speed = {0.5f, 7}, .arc = 280});
  AddBlastSparks(blast, {.count = 46, .speed = {6, 24}});
  AddBlastDebris(blast, {.count = 14, .speed = {4, 12}});
  AddShockRing(blast, 7);
  return blast;
}

// The bubbles shoot out at up to 9 units a second, but the strong drag soon takes that away and
// leaves the upward force to carry them. A larger `rise` thus shows mostly in the later part of
// their life.
ParticleSettings Bubbles(Spread count, Spread size, float rise) {
  return {.burst = count,
          .shape = {.radius = 0.3f},
          .lifetime = {0.9f, 2.2f},
          .speed = {1, 9},
          .size = size,
          .force = {0, rise},
          .drag = 4.5f,
          .turbulence = 4,
          .colorOverLife = FadeOut(0.7f),
          .sprite = LoadSprite("explosives/bubble")};
}

/// A ball of gas that swells, collapses and boils away upwards.
Object& UnderWaterExplosion(Scene& scene, float scale) {
  Object& blast = BlastFlash(scene, scale, kShallows);
  // The size curve runs over half a second: the cavity starts at 0.2 of 3.2 units, is full size
  // after 0.4 of its life, which is 0.2 seconds, and has shrunk to a quarter, or 0.8 units, at the
  // end. It is drawn at order 2, between the foam at 1 and the bubbles at 3.
  AddParticles(blast.AddChild("Cavity"),
               {.burst = 1,
                .lifetime = 0.5f,
                .size = 3.2f,
                .sizeOverLife = {{0, 0.2f}, {0.15f, 0.8f}, {0.4f, 1}, {0.7f, 0.8f}, {1, 0.25f}},
                .colorOverLife = FadeOut(0.7f),
                .sprite = LoadSprite("explosives/cavity")},
               Shine::Lit, 2);
  ParticleSettings foam = Billows({.count = 20, .speed = {1, 6}, .size = 0.9f, .seconds = 1.7f, .rise = 4});
  foam.color = kFoam.WithAlpha(0.7f);
  foam.otherColor = kShallows.WithAlpha(0.6f);
  AddParticles(blast.AddChild("Foam"), foam, Shine::Lit, 1);
  // The same recipe serves twice: a few large bubbles with a strong lift, then many small ones
  // that rise more slowly.
  AddParticles(blast.AddChild("Bubbles"), Bubbles(24, {0.16f, 0.32f}, 7), Shine::Lit, 3);
  AddParticles(blast.AddChild("Fizz"), Bubbles(70, {0.06f, 0.12f}, 4), Shine::Lit, 3);
  AddShockRing(blast, 8);
  return blast;
}

SpriteRenderer& AddWavePicture(Object& wave, std::string_view sprite, float width) {
  auto& picture = wave.Add<SpriteRenderer>();
  picture.sprite = LoadSmoothSprite(sprite);
  // Sets the picture's width in units, whatever its resolution: 256 pixels at a width of 2 give
  // 128 pixels per unit. The height follows from the picture's own proportions.
  picture.sprite.pixelsPerUnit = picture.sprite.PixelSize().x / width;
  picture.sortingLayer = SortingLayer::Foreground;
  return picture;
}

/// A wave pushes for seconds on end, so it must spare what it has already thrown far.
PointEffector& AddWavePush(Collider& zone) {
  // As a trigger the zone notices what it overlaps without blocking it, so things are moved by the
  // effector and not by contact. The layer is set on the whole object, to keep raycasts from
  // stopping at the wave.
  zone.SetTrigger(true);
  zone.Owner().SetLayer(layer::kIgnoreRaycast);
  auto& effector = zone.Owner().Add<PointEffector>();
  // With the inverse square, a thing twice as far from the centre gets a quarter of the push.
  effector.falloff = PointEffector::Falloff::InverseSquared;
  effector.distanceScale = 0.45f;
  return effector;
}

}  // namespace

// clang-format off
const Template kSmallExplosion{"Small explosion", [](Scene& scene) -> Object& { return Explosion(scene, 0.7f); }};
const Template kExplosion{"Explosion", [](Scene& scene) -> Object& { return Explosion(scene, 1); }};
const Template kLargeExplosion{"Large explosion", [](Scene& scene) -> Object& { return Explosion(scene, 1.5f); }};

const Template kGroundExplosion{"Ground explosion", [](Scene& scene) -> Object& {
  Object& blast = BlastFlash(scene, 0.9f);
  // The narrow arcs make this a fountain: smoke and fire stay within 30 and 36 degrees, while
  // sparks and debris spread over 70.
  AddBlastSmoke(blast, {.count = 18, .speed = {1, 14}, .arc = 30});
  AddFireballs(blast, {.count = 26, .speed = {1, 19}, .arc = 36, .size = 0.75f});
  AddBlastSparks(blast, {.count = 40, .speed = {8, 26}, .arc = 70});
  // ChangeSettings gives access to the layer just added, so this blast's debris can be mixed with
  // earth while the shared function stays as it is.
  AddBlastDebris(blast, {.count = 40, .speed = {4, 13}, .arc = 70}).ChangeSettings().otherColor = kEarth;
  AddDustSkirt(blast, {.count = 7, .speed = {2, 10}, .size = 0.6f});
  return blast;
}};

const Template kFuelExplosion{"Fuel explosion", [](Scene& scene) -> Object& {
  Object& blast = BlastFlash(scene, 1.4f);
  AddBlastSmoke(blast, {.count = 22, .speed = {1, 6}, .size = 1.2f, .seconds = 1.5f, .rise = 5});
  AddFireballs(blast, {.count = 22, .speed = {1, 8}, .arc = 260});
  // The second set of fireballs makes the slow part: it lives 2.2 seconds and has a strong rise,
  // so it climbs out of the first.
  AddFireballs(blast, {.count = 22, .speed = {1, 6}, .arc = 170, .size = 1.1f, .seconds = 2.2f, .rise = 11});
  AddBurningDrops(blast, {.count = 22, .speed = {3, 8}, .arc = 150});
  AddBlastDebris(blast, {.count = 10, .speed = {3, 9}}).ChangeSettings().otherColor = Color::Hex(0xa32430);
  return blast;
}};

const Template kHugeExplosion{"Huge explosion", [](Scene& scene) -> Object& {
  Object& blast = BlastFlash(scene, 2.6f);
  AddFireballs(blast, {.count = 36, .speed = {1, 10}, .arc = 210, .seconds = 1.3f});
  AddBlastSparks(blast, {.count = 120, .speed = {4, 22}, .size = 0.6f});
  AddBurningDrops(blast, {.count = 30, .speed = {2, 6}, .arc = 160, .size = 0.7f});
  AddDustSkirt(blast, {.count = 26, .speed = {2, 22}, .size = 0.6f, .seconds = 2});

  // The cap climbs as one; the stem is fed from the ground for a while.
  const Puffs cap{.count = 44, .speed = {8, 11}, .arc = 22, .size = 0.85f, .seconds = 4.2f, .rise = 3};
  // The narrow range of speeds and the small arc keep the puffs together as they climb, and the
  // flat box gives the cap its width from the start.
  AddFireballs(blast, cap).ChangeSettings().shape.box = {1.7f, 0.2f};
  AddBlastSmoke(blast, {.count = 30, .speed = {6, 9}, .arc = 40, .seconds = 2.2f}).ChangeSettings().shape.box = {2, 0.2f};
  ParticleSettings& stem = AddFireballs(blast, {.speed = {1, 8}, .arc = 8, .size = 0.5f, .seconds = 2.8f, .rise = 3}).ChangeSettings();
  // The stem is emitted over time and not in one go: 34 a second for 1.4 seconds make about 48
  // puffs. With the 2.8 seconds given to each, the last are gone at about 4.2 seconds, the time
  // given to the cap.
  stem.duration = 1.4f;
  stem.rate = 34;
  return blast;
}};

const Template kFlashExplosion{"Flash explosion", [](Scene& scene) -> Object& {
  Object& blast = BlastFlash(scene, 1.5f, kWhite);
  // The glare starts to fade after a tenth of its 0.8 seconds, and its order of 6 puts it over
  // layers with lower orders.
  AddParticles(blast.AddChild("Glare"),
               {.burst = 1, .lifetime = 0.8f, .size = 11, .color = kWhite.WithAlpha(0.6f), .colorOverLife = FadeOut(0.1f), .sprite = SoftDiscSprite()},
               Shine::Additive, 6);
  // The new curve holds nothing but white, so the sparks do not change hue as they fade.
  AddBlastSparks(blast, {.count = 60, .speed = {3, 16}, .size = 0.6f}).ChangeSettings().colorOverLife = FadeOut(0.5f);
  ParticleSettings& smoke = AddBlastSmoke(blast, {.count = 10, .speed = {0.5f, 3}, .size = 0.5f}).ChangeSettings();
  smoke.color = kWhite;
  smoke.otherColor = Color::Hex(0xdde3ec);
  return blast;
}};

const Template kUnderWaterExplosion{"Under-water explosion", [](Scene& scene) -> Object& {
  return UnderWaterExplosion(scene, 1);
}};

const Template kLargeUnderWaterExplosion{"Large under-water explosion", [](Scene& scene) -> Object& {
  return UnderWaterExplosion(scene, 2);
}};

const Template kShockWave{"Shock wave", [](Scene& scene) -> Object& {
  Object& ring = scene.Create();
  auto& wave = ring.Add<ExplosionWave>();
  // The ring is drawn 2 units wide to match the collider's radius of 1. Change both together, or
  // the wave will push where it is not seen.
  wave.spriteRenderer = AddWavePicture(ring, "explosives/ring", 2);
  wave.effector = AddWavePush(ring.Add<CircleCollider>(1.0f));
  return ring;
}};

// Its rule stretches it to 313 by 5 times this size.
const Template kFireSheet{"Fire sheet", [](Scene& scene) -> Object& {
  // Stretched by its rule, the sheet comes to about 21.9 by 1 units. The collider takes both
  // measures, but the picture takes only the width, so its height matches only if the image has
  // the same proportions.
  constexpr Vec2 kSize{0.07f, 0.2f};
  Object& sheet = scene.Create();
  sheet.Add<DirectExplosionWave>().effector = AddWavePush(sheet.Add<BoxCollider>(kSize));
  SpriteRenderer& glow = AddWavePicture(sheet, "explosives/fire_sheet", kSize.x);
  glow.material = MakeMaterial({.lit = false, .emission = 0.5f});
  // The lambda holds a reference to the renderer itself, not to the local name, so it stays good
  // after this function returns. The renderer must live as long as the animator, which sits on the
  // same object.
  sheet.Add<Animator>().AddState("Fade", 4).Track(glow, {{0, 1}, {0.8f, 0.55f}, {3.4f, 0.3f}, {4, 0}},
                                                  [&glow](float alpha) { glow.color.a = alpha; });
  return sheet;
}};
// clang-format on

}  // namespace kavit
