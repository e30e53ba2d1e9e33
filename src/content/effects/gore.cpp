/*
 * Builds the effects of wounds, bites and breaking bodies out of three recipes: falling drops,
 * bouncing bits and drifting mist. A template adjusts the recipes and hands them to Gore in two
 * lists, those to be tinted and those that keep their own colours. Gore puts the first system on
 * the root and the others on children, so the root's system decides when the whole effect is
 * removed.
 */
#include "content/effects/gore.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "people/person_parts.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

constexpr Color kBone = Color::Hex(0xe9e2cc);

/// Liquid, which stays a moment where it lands.
ParticleSettings Drops(Spread burst, Spread speed, float arc = 360) {
  // Drops last 1.6 to 3 seconds and stay opaque for three quarters of that, so they begin to fade
  // after 1.2 to 2.25 seconds. Without bounce they stay down where they land.
  return {.burst = burst,
          .shape = {.direction = 0, .arc = arc},
          .lifetime = {1.6f, 3},
          .speed = speed,
          .size = {0.7_px, 1.5_px},
          .gravity = 1,
          .drag = 0.4f,
          .colorOverLife = FadeOut(0.75f),
          .collision = {.enabled = true, .bounce = 0, .friction = 0.6f},
          .alongVelocity = true,
          .stretch = 0.012f};
}

/// Solid bits, which bounce and lie a moment.
ParticleSettings Bits(std::string_view strip, Spread burst, Spread speed, Spread size, Color color = kWhite) {
  // Each bit shows one of the four frames of its strip, picked at random, so a strip given here
  // must have four.
  return {.burst = burst,
          .shape = {.radius = 4_px},
          .lifetime = {1.5f, 3},
          .speed = speed,
          .size = size,
          .rotation = {0, 360},
          .color = color,
          .gravity = 1,
          .colorOverLife = FadeOut(0.75f),
          .collision = {.enabled = true, .bounce = 0.25f, .friction = 0.5f},
          .sprite = LoadSprite(strip),
          .frames = 4,
          .randomFrame = true};
}

ParticleSettings Mist(Spread burst, Spread size, float alpha = 0.55f) {
  return {.burst = burst,
          .lifetime = {0.25f, 0.55f},
          .speed = {0.3f, 1.5f},
          .size = size,
          .color = kWhite.WithAlpha(alpha),
          .gravity = 0.1f,
          .drag = 4,
          .sizeOverLife = {{0, 0.5f}, {1, 1.4f}},
          .colorOverLife = FadeOut(),
          .sprite = SoftDiscSprite()};
}

/// The first system lies on the root, and the others on children.
Object& Gore(Scene& scene, std::vector<ParticleSettings> tinted, std::vector<ParticleSettings> plain = {}) {
  // At least one of the lists must hold something, for an empty root would have no particle system
  // to destroy it.
  Object& root = scene.Create();
  root.tag = tag::kParticle;
  const auto add = [&root](ParticleSettings& settings) -> ParticleSystem& {
    // Whether the root already has a system tells the first call from the later ones. If nothing
    // is tinted, the first plain system thus takes the root. The settings may be moved from, since
    // both lists are Gore's own copies.
    if (root.Get<ParticleSystem>()) return AddLayer(root, "Particles", std::move(settings));
    settings.whenDone = WhenDone::Destroy;
    return AddParticles(root, std::move(settings));
  };
  if (!tinted.empty()) {
    // The tinted systems alone are listed here, so a later change of colour passes the plain ones
    // by.
    auto& tint = root.Add<ParticleColorSet>();
    for (ParticleSettings& settings : tinted) tint.particleSystems.push_back(add(settings));
  }
  for (ParticleSettings& settings : plain) add(settings);
  return root;
}

/// A piece of bone that knocks against what is close, and then drops out of the picture.
void AddGib(Object& effect, int frame) {
  const Sprite strip = LoadSprite("people/splinters");
  const int side = strip.rect.height;
  // The same direction serves for the starting offset and for the velocity, so the gib flies
  // straight away from the centre. Angles from 30 to 150 degrees keep it going upwards.
  const Vec2 away = Direction(Random::Range(30, 150));
  Object& gib = effect.AddChild("Gib", away * 4_px);
  gib.SetLayer(layer::kIgnoreRaycast);
  auto& renderer = gib.Add<SpriteRenderer>();
  // Frames are squares as high as the strip: at a height of 16, frame 1 starts at pixel 16.
  // Dividing the side by 8_px makes the piece 8_px wide at any resolution, twice the width of its
  // collider.
  renderer.sprite = strip.Part({frame * side, 0, side, side}).WithPixelsPerUnit(float(side) / 8_px);
  renderer.color = kBone;
  renderer.sortingLayer = SortingLayer::Foreground;
  gib.Add<CircleCollider>(2_px);
  auto& body = gib.Add<Body>();
  body.SetMass(0.02f);
  body.SetVelocity(away * Random::Range(2.5f, 4.5f));
  body.SetAngularVelocity(Random::Range(-900, 900));
  gib.Add<GibsDisableCollision>();
}

}  // namespace

// clang-format off
const Template kBleedingWound{"BleedingWound", [](Scene& scene) -> Object& {
  // Settled once, for a fight opens hundreds of wounds.
  static const std::vector<ParticleSettings> kFlow = [] {
    // The drip has no burst and runs evenly at 11 drops a second, while the pulse throws 3 to 6
    // drops every 0.8 seconds. Both loop, so neither runs out by itself.
    ParticleSettings drip = Drops(0, {0.05f, 0.6f}, 50), pulse = Drops({3, 6}, {0.8f, 1.9f}, 16);
    drip.loop = pulse.loop = true;
    drip.inheritVelocity = pulse.inheritVelocity = 0.6f;
    drip.duration = 1;
    drip.rate = 11;
    pulse.duration = 0.8f;
    return std::vector{drip, pulse};
  }();
  // The list is copied into Gore, which moves from its copy and leaves the shared one whole for
  // the next wound.
  return Gore(scene, kFlow);
}};

const Template kBloodPuff{"BloodPuff", [](Scene& scene) -> Object& {
  return Gore(scene, {Drops({14, 20}, {0.8f, 3.2f}), Mist(5, {8_px, 16_px})});
}};

const Template kFleshBurst{"FleshBurst", [](Scene& scene) -> Object& {
  Object& burst = Gore(
      scene,
      {Drops({55, 70}, {1, 6.5f}), Bits("people/chunks", {9, 13}, {1.5f, 5}, {4_px, 7_px}), Mist(9, {18_px, 34_px})},
      {Bits("people/splinters", {3, 5}, {1.5f, 4.5f}, 5_px, kBone)});
  // The gibs are children of the burst and have no removal of their own here, so they go when it
  // does.
  for (const int frame : {0, 1}) AddGib(burst, frame);
  return burst;
}};

const Template kPartBreak{"PartBreak", [](Scene& scene) -> Object& {
  ParticleSettings crumbs = Bits("people/chunks", {34, 44}, {0.4f, 2.8f}, {2_px, 5_px});
  // This replaces the whole shape, including the radius that Bits has set, so that the crumbs take
  // their places and colours from the sprite.
  crumbs.shape = {.colorOfSprite = true};
  return Gore(scene, {}, {crumbs, Mist(4, {14_px, 26_px}, 0.2f)});
}};

const Template kBoneBreak{"BoneBreak", [](Scene& scene) -> Object& {
  return Gore(scene, {Drops({6, 9}, {0.5f, 2.2f}), Mist(2, {8_px, 12_px})},
              {Bits("people/splinters", {3, 5}, {1, 2.8f}, {3_px, 5_px}, kBone)});
}};

const Template kBite{"Bite", [](Scene& scene) -> Object& {
  ParticleSettings spurt = Drops({12, 16}, {0.4f, 2.4f});
  // Over 0.6 seconds a rate of 25 adds about 15 drops to the first 12 to 16, so the bite spurts on
  // for a moment.
  spurt.duration = 0.6f;
  spurt.rate = 25;
  return Gore(scene, {spurt, Bits("people/chunks", {2, 4}, {0.8f, 2.4f}, {3_px, 4_px}), Mist(3, {8_px, 14_px})});
}};

const Template kFrozenBite{"FrozenBite", [](Scene& scene) -> Object& {
  // The same strip is used twice: one set of splinters takes the tint, and the other stays icy
  // blue.
  return Gore(scene, {Bits("people/splinters", {6, 9}, {0.8f, 2.6f}, {3_px, 5_px})},
              {Bits("people/splinters", {4, 6}, {0.8f, 2.6f}, {2_px, 4_px}, Color::Hex(0xa5e3f5)),
               Mist(3, {8_px, 14_px}, 0.3f)});
}};

const Template kSearSmoke{"SearSmoke", [](Scene& scene) -> Object& {
  ParticleSettings smoke = Mist(3, {8_px, 14_px});
  smoke.sprite = LoadSprite("effects/smoke");
  // The 3 puffs of the burst are followed by about 4 more, 14 a second for 0.3 seconds. Negative
  // gravity makes them rise.
  smoke.duration = 0.3f;
  smoke.rate = 14;
  smoke.lifetime = {0.8f, 1.5f};
  smoke.rotation = {0, 360};
  smoke.color = Color::Hex(0x4a5466, 0.5f);
  smoke.gravity = -0.3f;
  smoke.turbulence = 2;
  return Gore(scene, {}, {smoke});
}};

const Template kPopcorn{"Popcorn", [](Scene& scene) -> Object& {
  ParticleSettings kernels = Bits("people/popcorn", {1, 3}, {2, 4.5f}, 6_px);
  // Only the arc is changed here, so the radius from Bits remains.
  kernels.shape.arc = 150;
  kernels.lifetime = {4, 6};
  kernels.collision.bounce = 0.45f;
  // The kernels must come first: they take the root and live at least 4 seconds, and the sound
  // below sits on that same root and would be cut off with it.
  Object& effect = Gore(scene, {}, {kernels, Mist(2, {6_px, 12_px}, 0.4f)});
  AddSound(effect, "people/pop", {.volume = 0.4f, .autoplay = true});
  return effect;
}};
// clang-format on

}  // namespace kavit
