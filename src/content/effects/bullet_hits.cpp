/*
 * Makes what is seen, and often heard, where a shot lands, with a template for each kind of
 * surface or shot. Sparks, Crumbs and Dust give plain settings; Debris and Sparkle turn settings
 * into an object with a second layer, dust or a glint; WithSound adds a sound that plays by
 * itself. The templates combine these and override a few settings before the burst is made.
 */
#include "content/effects/bullet_hits.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "props/effects/particle_helpers.h"

namespace kavit {
namespace {

// Centred on the negative x axis and 110 wide, the fan runs from 125 to 235 degrees, and the
// offset starts it 2 pixels out on the same side.
const ParticleShape kBackwards{.direction = 180, .arc = 110, .offset = {-2_px, 0}};

// The second tint is color taken 70% of the way to pale yellow, so one colour passed in gives a
// matching pair.
ParticleSettings Sparks(Spread burst, ParticleShape shape, Color color = Color::Hex(0xf08c28)) {
  return {.burst = burst,
          .shape = shape,
          .lifetime = {0.15f, 0.5f},
          .speed = {2, 8},
          .size = 1.2_px,
          .color = color,
          .otherColor = Lerp(color, Color::Hex(0xfff1a8), 0.7f),
          .gravity = 0.8f,
          .drag = 3,
          .colorOverLife = FadeOut(0.6f),
          .alongVelocity = true,
          .stretch = 0.025f};
}

ParticleSettings Crumbs(Spread burst, Color dark, Color light) {
  return {.burst = burst,
          .shape = kBackwards,
          .lifetime = {0.5f, 1},
          .speed = {1, 4.5f},
          .size = {1_px, 2.4_px},
          .rotation = {0, 360},
          .spin = {-600, 600},
          .color = dark,
          .otherColor = light,
          .gravity = 1,
          .colorOverLife = FadeOut(0.7f),
          .collision = {.enabled = true, .bounce = 0.5f}};
}

// A puff swells from half its size to 1.7 times, so one of 0.2 goes from 0.1 to 0.34 as it fades.
ParticleSettings Dust(Color color) {
  return {.burst = 3,
          .shape = kBackwards,
          .lifetime = {0.4f, 0.8f},
          .speed = {0.4f, 1.8f},
          .size = {0.12f, 0.24f},
          .rotation = {0, 360},
          .color = color.WithAlpha(0.7f),
          .force = {0, 1},
          .drag = 4,
          .sizeOverLife = {{0, 0.5f}, {1, 1.7f}},
          .colorOverLife = FadeOut(0.15f),
          .sprite = LoadSprite("effects/smoke")};
}

Object& WithSound(Object& effect, std::string_view sound) {
  AddSound(effect, sound, {.volume = 0.3f, .autoplay = true});
  return effect;
}

Object& Debris(Scene& scene, ParticleSettings crumbs, Color dust, std::string_view sound) {
  Object& effect = ParticleBurst(scene, std::move(crumbs));
  AddLayer(effect, "Dust", Dust(dust));
  return WithSound(effect, sound);
}

Object& Sparkle(Scene& scene, ParticleSettings sparks, float glint) {
  // Copied out first, because sparks is moved from on the next line and the glint still needs its
  // colour.
  const Color color = sparks.color;
  Object& effect = ParticleBurst(scene, std::move(sparks), Shine::Glowing);
  AddLayer(effect, "Glint",
           {.burst = 1,
            .lifetime = 0.09f,
            .size = glint,
            .rotation = {0, 90},
            .color = Lerp(color, kWhite, 0.4f),
            .sizeOverLife = {{0, 1}, {1, 0.3f}},
            .sprite = LoadSprite("effects/gunfire/glint")},
           Shine::Glowing, 1);
  return effect;
}

}  // namespace

// clang-format off
const Template kMetalSpark{"Metal spark", [](Scene& scene) -> Object& {
  return WithSound(Sparkle(scene, Sparks({7, 11}, kBackwards), 0.2f), "bullet_hits/metal");
}};

const Template kRicochet{"Ricochet", [](Scene& scene) -> Object& {
  Object& effect = Sparkle(scene, Sparks({8, 12}, {.arc = 150}), 0.28f);
  // Finds the layer by the name that Sparkle gives it, so the two names must stay the same.
  effect.Find("Glint")->Add<ParticleLocalRotation>();
  return effect;
}};

const Template kWoodGib{"Splinters", [](Scene& scene) -> Object& {
  ParticleSettings splinters = Crumbs({6, 9}, Color::Hex(0x6b4226), Color::Hex(0xc9955a));
  // Up to 5 pixels against the 2.4 of Crumbs, and the aspect below makes them slivers.
  splinters.size = {2.5_px, 5_px};
  splinters.aspect = 0.3f;
  Object& effect = Debris(scene, splinters, Color::Hex(0xc9955a), "bullet_hits/wood");
  auto& fan = effect.Add<SparkRandomize>();
  fan.min = 30;
  fan.max = 150;
  return effect;
}};

const Template kHitSmoke{"Hit smoke", [](Scene& scene) -> Object& {
  return WithSound(ParticleBurst(scene, Dust(Color::Hex(0x4a5466))), "bullet_hits/soft");
}};

const Template kChips{"Chips", [](Scene& scene) -> Object& {
  // White twice, so that the tint leaves the colours taken from the sprite as they are.
  ParticleSettings chips = Crumbs({7, 11}, kWhite, kWhite);
  chips.shape.colorOfSprite = true;
  return WithSound(ParticleBurst(scene, chips), "bullet_hits/soft");
}};

const Template kGroundHit{"Ground hit", [](Scene& scene) -> Object& {
  ParticleSettings grit = Crumbs({5, 8}, Color::Hex(0x4a5466), Color::Hex(0xa3aebf));
  return Debris(scene, grit, Color::Hex(0xa3aebf), "bullet_hits/stone");
}};

const Template kWaterHit{"Water hit", [](Scene& scene) -> Object& {
  ParticleSettings drops = Crumbs({12, 16}, Color::Hex(0x49a0e0), Color::Hex(0xa5e3f5));
  // Takes the place of kBackwards: the drops leave in a narrow jet 26 degrees wide.
  drops.shape = {.arc = 26};
  return WithSound(ParticleBurst(scene, drops), "impacts/water");
}};

const Template kBlasterHit{"Blaster hit", [](Scene& scene) -> Object& {
  return WithSound(Sparkle(scene, Sparks({12, 16}, {}, Color::Hex(0xff3b30)), 0.45f), "shots/bolt_hit");
}};

const Template kHomingHit{"Homing hit", [](Scene& scene) -> Object& {
  return WithSound(Sparkle(scene, Sparks({6, 9}, {}, Color::Hex(0xb45cf0)), 0.3f), "shots/bolt_hit");
}};

const Template kRandomHit{"Random hit", [](Scene& scene) -> Object& {
  ParticleSettings stars = Sparks(30, {}, Color::Hex(0xff4fa3));
  // Replaces the pale blend made by Sparks. The glint is still tinted from color, so it stays
  // pink.
  stars.otherColor = Color::Hex(0x30d0ff);
  return Sparkle(scene, stars, 0.7f);
}};

const Template kPaintSplat{"Paint splat", [](Scene& scene) -> Object& {
  ParticleSettings drops = Crumbs({12, 16}, kWhite, kWhite);
  // With no second colour, the drops have just the one in color, and setting that alone changes
  // them all.
  drops.otherColor.reset();
  drops.speed = {0.6f, 2.8f};
  return ParticleBurst(scene, drops);
}};
// clang-format on

}  // namespace kavit
