/*
 * Builds the splash of a thing that falls into water and the wet burst that melting snow leaves.
 * Both take their drops from `Droplets`, which fixes the look and leaves number and speed to the
 * caller. The splash hangs them on a child beside foam and mist, while the meltwater alters them
 * and makes them its main particles.
 */
#include "content/effects/water.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"

namespace kavit {
namespace {

constexpr Color kSpray = Color::Hex(0xa5e3f5), kDeepSpray = Color::Hex(0x49a0e0);

ParticleSettings Droplets(Spread burst, Spread speed) {
  return {.burst = burst,
          .lifetime = {0.4f, 0.8f},
          .speed = speed,
          .size = {1_px, 2_px},
          .color = kSpray,
          .otherColor = kDeepSpray,
          .gravity = 1,
          .colorOverLife = FadeOut(0.6f),
          .alongVelocity = true,
          .stretch = 0.015f};
}

}  // namespace

// clang-format off
const Template kSplashEffect{"Splash", [](Scene& scene) -> Object& {
  // The pivot is a tenth of the way up the picture, so a plume stands on its starting point and is
  // not centred on it.
  Object& splash = ParticleBurst(scene, {
      .burst = 7, .shape = {.arc = 55}, .lifetime = {0.35f, 0.6f}, .color = kWhite.WithAlpha(0.8f), .gravity = 0.2f,
      .colorOverLife = FadeOut(0.6f), .sprite = LoadSprite("effects/plume").WithPivot({0.5f, 0.1f}), .frames = 5});
  AddParticles(splash.AddChild("Foam"), {
      .burst = 1, .lifetime = 0.9f, .size = 3_px, .color = kWhite.WithAlpha(0.8f), .sizeOverLife = {{0, 0.5f}, {1, 1.4f}},
      .colorOverLife = FadeOut(0.2f), .sprite = SoftDiscSprite()});
  AddParticles(splash.AddChild("Mist"), {
      .burst = 7, .lifetime = {0.5f, 0.9f}, .color = kSpray.WithAlpha(0.14f), .sizeOverLife = {{0, 0.08f}, {1, 0.25f}},
      .colorOverLife = FadeOut(), .sprite = SoftDiscSprite()});
  AddParticles(splash.AddChild("Droplets"), Droplets(5, {0.25f, 0.7f}));
  return splash;
}};

const Template kMeltwater{"Meltwater", [](Scene& scene) -> Object& {
  ParticleSettings drops = Droplets({34, 42}, {0.2f, 1.6f});
  drops.shape.radius = 6_px;
  // Longer than the usual 0.4 to 0.8 seconds, which gives the drops time to land and run.
  drops.lifetime = {0.7f, 1.3f};
  // Little bounce and almost no friction, so drops slide over the ground.
  drops.collision = {.enabled = true, .bounce = 0.1f, .friction = 0.05f};
  Object& water = ParticleBurst(scene, drops);
  AddSound(water, "water/melt", {.volume = 0.4f, .autoplay = true});
  return water;
}};
// clang-format on

}  // namespace kavit
