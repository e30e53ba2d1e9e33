#include "content/effects/effect_kit.h"
#include "core/body/fire_effect.h"
#include "core/sound/sound_components.h"
#include "engine/render/light_2d.h"

namespace kavit {
namespace {

constexpr Color kPaleFlame = Color::Hex(0xfff1a8), kYellowFlame = Color::Hex(0xffc845);
constexpr Color kOrangeFlame = Color::Hex(0xf08c28), kRedFlame = Color::Hex(0xe0483e);
constexpr Color kSoot = Color::Hex(0x2e3542);

// The layers share the fire's own object: a blaze is hundreds of fires on moving things, and every object of each is
// carried along with its thing at every step.

ParticleSystem& AddFlames(Object& fire) {
  return AddParticles(
      fire,
      {.loop = true,
       .lifetime = {0.45f, 0.8f},
       .aspect = 4 / 3.0f,
       .rotation = {-12, 12},
       .force = {0, 2.6f},
       .turbulence = 1,
       .sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {0.6f, 0.75f}, {1, 0.1f}},
       .colorOverLife = {{0, kPaleFlame}, {0.25f, kYellowFlame}, {0.55f, kOrangeFlame}, {1, kRedFlame.WithAlpha(0.6f)}},
       .sprite = LoadSprite("effects/flame")},
      Shine::Glowing, 2);
}

/// Most of a fire is behind what burns, which would otherwise be hidden.
ParticleSystem& Behind(ParticleSystem& particles, int order) {
  particles.sortingLayer = SortingLayer::Default;
  particles.sortingOrder = order;
  return particles;
}

ParticleSystem& AddSmoke(Object& fire) {
  return AddParticles(
      fire, {.loop = true,
             .lifetime = {1.6f, 2.4f},
             .rotation = {0, 360},
             .spin = {-40, 40},
             .color = kSoot,
             .force = {0.15f, 2.4f},
             .drag = 1.4f,
             .turbulence = 0.8f,
             .sizeOverLife = {{0, 0.4f}, {1, 1.8f}},
             .colorOverLife = {{0.1f, kWhite.WithAlpha(0)}, {0.4f, kWhite.WithAlpha(0.35f)}, {1, kWhite.WithAlpha(0)}},
             .sprite = LoadSprite("effects/smoke")});
}

ParticleSystem& AddEmbers(Object& fire) {
  return AddParticles(fire,
                      {.loop = true,
                       .lifetime = {0.8f, 1.6f},
                       .speed = {0.2f, 0.7f},
                       .color = kYellowFlame,
                       .otherColor = kOrangeFlame,
                       .force = {0, 2.5f},
                       .drag = 1,
                       .turbulence = 3,
                       .colorOverLife = FadeOut(0.6f)},
                      Shine::Glowing, 3);
}

}  // namespace

// clang-format off
// The root is a haze of heat. The burning thing sets its rate, size and shape, and the layers follow it.
const Template kFireEffect{"Fire", [](Scene& scene) -> Object& {
  Object& fire = ParticleBurst(scene,
                               {.loop = true,
                                .color = kOrangeFlame.WithAlpha(0.25f),
                                .force = {0, 0.6f},
                                .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.3f, kWhite}, {1, kWhite.WithAlpha(0)}},
                                .sprite = SoftDiscSprite()},
                               Shine::Additive, 1);
  auto& effect = fire.Add<FireEffect>();
  effect.layers = {
      {.particles = AddFlames(fire), .rate = 5, .smallest = 0.1f, .largest = 0.24f},
      {.particles = Behind(AddFlames(fire), -40), .rate = 12, .smallest = 0.2f, .largest = 0.4f},
      {.particles = Behind(AddSmoke(fire), -41), .rate = 2.5f, .smallest = 0.3f, .largest = 0.5f},
      {.particles = AddEmbers(fire), .rate = 2, .smallest = 0.02f, .largest = 0.04f},
  };
  effect.light = fire.Add<Light2D>();
  effect.light->color = Color::Hex(0xffb060);
  effect.crackle = AddSound(fire, "fire/burning", {.volume = 0, .loop = true});
  fire.Add<AudioAutoPitch>();
  return fire;
}};
// clang-format on

}  // namespace kavit
