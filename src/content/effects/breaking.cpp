/*
 * Makes the bursts for things that break. Each template starts from Bits, whose particles take
 * their colours from a sprite, and changes count, size and motion to suit the material. Splinters,
 * spills and crumbs under water also add a cloud from Billows as a child layer.
 */
#include "content/effects/breaking.h"

#include "content/effects/blast_layers.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

/// Bits in the colours of the picture.
ParticleSettings Bits(float count, Spread size) {
  return {.burst = count,
          .shape = {.colorOfSprite = true},
          .lifetime = {0.5f, 1.1f},
          .speed = {0.8f, 4},
          .size = size,
          .rotation = {0, 360},
          .spin = {-600, 600},
          .gravity = 1,
          .colorOverLife = FadeOut(0.7f),
          .collision = kBouncesOffThings};
}

}  // namespace

// clang-format off
const Template kSplinters{"Splinters", [](Scene& scene) -> Object& {
  ParticleSettings splinters = Bits(16, {0.07f, 0.16f});
  splinters.aspect = 0.22f;
  Object& effect = ParticleBurst(scene, splinters);
  // Billows scales its usual ranges by these: sizes 0.8 to 1.3 become 0.28 to 0.455, and lifetimes
  // 0.55 to 1 become 0.44 to 0.8 seconds. With rise at 0 the dust gets no lift.
  ParticleSettings dust = Billows({.count = 4, .speed = {0.8f, 2}, .size = 0.35f, .seconds = 0.8f, .rise = 0});
  dust.color = Color::Hex(0xc9b79c, 0.5f);
  AddParticles(effect.AddChild("Dust"), dust);
  return effect;
}};

const Template kGlints{"Glints", [](Scene& scene) -> Object& {
  ParticleSettings glints = Bits(50, {0.02f, 0.06f});
  glints.aspect = 0.5f;
  return ParticleBurst(scene, glints);
}};

const Template kCrumbs{"Crumbs", [](Scene& scene) -> Object& { return ParticleBurst(scene, Bits(20, {0.02f, 0.05f})); }};

const Template kSpill{"Spill", [](Scene& scene) -> Object& {
  Object& effect = ParticleBurst(scene, Bits(12, {0.02f, 0.05f}));
  ParticleSettings drops = Bits(90, {0.02f, 0.04f});
  // Replaces the whole shape, so the drops lose the colorOfSprite set by Bits and can take the
  // colour of the liquid.
  drops.shape = {.arc = 260, .radius = 0.06f};
  drops.collision.bounce = 0;
  drops.alongVelocity = true;
  drops.stretch = 0.015f;
  ParticleSettings splash = Billows({.count = 6, .speed = {1, 3}, .arc = 180, .size = 0.16f, .seconds = 0.3f, .rise = -4});
  splash.color.a = 0.6f;
  // Lists the two liquid layers only; the bits on the root keep the colours of the picture.
  effect.Add<ParticleColorSet>().particleSystems = {AddParticles(effect.AddChild("Drops"), drops),
                                                    AddParticles(effect.AddChild("Splash"), splash)};
  return effect;
}};

// The bits drift, and what was inside spreads as a cloud.
const Template kCrumbsUnderWater{"Crumbs under water", [](Scene& scene) -> Object& {
  ParticleSettings bits = Bits(20, {0.02f, 0.06f});
  bits.lifetime = {1, 2};
  bits.gravity = 0.1f;
  bits.drag = 4;
  Object& effect = ParticleBurst(scene, bits);
  ParticleSettings cloud = Billows({.count = 8, .speed = {0.3f, 2}, .size = 0.5f, .seconds = 3, .rise = 0.3f});
  cloud.color.a = 0.5f;
  cloud.colorOverLife = FadeOut(0.2f);
  // Only the cloud is listed, for the same reason as in kSpill.
  effect.Add<ParticleColorSet>().particleSystems = {AddParticles(effect.AddChild("Cloud"), cloud)};
  return effect;
}};
// clang-format on

}  // namespace kavit
