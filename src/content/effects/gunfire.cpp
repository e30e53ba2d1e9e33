/*
 * Builds what a gun throws out when it fires: a flash at the muzzle, a spent shell, and arcs along
 * the rails. `Flash` stacks a coloured flame, a smaller heart, optional smoke, embers and a light
 * on one object, and hands only the flame and the embers to a `ParticleColorSet`. `Shell` turns a
 * picture into one tumbling, bouncing particle. Most templates just pass options to one of these
 * two, while the confetti adds a layer of its own and the arcs are a separate burst. The two lists
 * at the end fix the order in which the templates are found.
 */
#include "content/effects/gunfire.h"

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "engine/render/light_2d.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

constexpr Color kFlame = Color::Hex(0xffa830);
constexpr float kFlashSeconds = 0.06f;

struct FlashOptions {
  std::string_view shape;  ///< A white picture, twice as long as high, with the muzzle at its left edge.
  float length;
  Color color = kFlame;
  float sparks = 4, sparkArc = 24;
  // Zero leaves the smoke layer out altogether.
  float smoke = 2;
  // Lifetime of the flame and of the light, so that both go out together.
  float seconds = kFlashSeconds;
};

// The offset is half the scaled length, which keeps the left edge at the muzzle at either scale.
// With a length of 20_px the flame is centred at 10_px, and the heart at 0.55 is 11_px long and
// centred at 5.5_px. The spread in size moves that edge by no more than a twentieth of the length.
ParticleSettings Flame(const FlashOptions& options, float scale) {
  const float length = options.length * scale;
  return {.burst = 1,
          .shape = {.offset = {length / 2, 0}},
          .lifetime = options.seconds,
          .size = {length * 0.9f, length * 1.1f},
          .aspect = 0.5f,
          .colorOverLife = FadeOut(0.6f),
          .local = true,
          .sprite = LoadSprite(options.shape)};
}

// No colour is given here, because `Flash` lists this layer in its `ParticleColorSet`.
ParticleSettings Embers(const FlashOptions& options) {
  return {.burst = options.sparks,
          .shape = {.direction = 0, .arc = options.sparkArc},
          .lifetime = {0.08f, 0.25f},
          .speed = {4, 12},
          .size = 1_px,
          .drag = 6,
          .colorOverLife = FadeOut(0.5f),
          .alongVelocity = true,
          .stretch = 0.015f};
}

ParticleSettings GunSmoke(float puffs) {
  return {.burst = puffs,
          .shape = {.direction = 0, .arc = 30, .offset = {6_px, 0}},
          .lifetime = {0.4f, 0.9f},
          .speed = {0.6f, 3},
          .size = {0.12f, 0.22f},
          .rotation = {0, 360},
          .color = Color::Hex(0xa3aebf, 0.45f),
          .force = {0, 1.4f},
          .drag = 4,
          .sizeOverLife = {{0, 0.4f}, {1, 1.8f}},
          .colorOverLife = FadeOut(0.1f),
          .sprite = LoadSprite("effects/smoke")};
}

/// A coloured flame with a white heart, embers, smoke and a moment of light.
Object& Flash(Scene& scene, const FlashOptions& options) {
  Object& flash = ParticleBurst(scene, Flame(options, 1), Shine::Glowing, 1);
  // Stays out of the colour set below, so it keeps the white of the picture when the flame is
  // tinted.
  AddLayer(flash, "Heart", Flame(options, 0.55f), Shine::Glowing, 2);
  if (options.smoke > 0) AddLayer(flash, "Smoke", GunSmoke(options.smoke));

  auto& tint = flash.Add<ParticleColorSet>();
  tint.color = options.color;
  tint.particleSystems = {flash.Require<ParticleSystem>(), AddLayer(flash, "Embers", Embers(options), Shine::Glowing)};

  auto& light = flash.Add<Light2D>();
  light.color = options.color;
  light.outerRadius = 2 + 2 * options.length;
  // Only the light is switched off, since other layers may still be showing: a flash of 0.06
  // seconds has embers that last up to 0.25 and smoke up to 0.9.
  light.After(options.seconds, [&light] { light.SetEnabled(false); });
  return flash;
}

Object& Shell(Scene& scene, std::string_view picture) {
  const Sprite sprite = LoadSprite(picture);
  // The shell is a particle and not a physics body, so it needs `collision` to land on anything.
  // Direction 0 runs along the barrel, which makes 122 up and back. Size is the picture's width
  // and aspect its height over its width, so a picture of 8 by 4 gets an aspect of 0.5 and keeps
  // its proportions.
  Object& shell = ParticleBurst(scene, {.burst = 1,
                                        .shape = {.direction = 122, .arc = 26},
                                        .lifetime = {2, 2.6f},
                                        .speed = {2.2f, 3.4f},
                                        .size = sprite.Size().x,
                                        .aspect = sprite.Size().y / sprite.Size().x,
                                        .spin = {300, 900},
                                        .gravity = 1,
                                        .colorOverLife = FadeOut(0.8f),
                                        .collision = {.enabled = true, .bounce = 0.4f, .friction = 0.4f},
                                        .sprite = sprite});
  AddSound(shell, "shots/shell", {.volume = 0.12f, .autoplay = true});
  return shell;
}

}  // namespace

// clang-format off
const Template kSmallFlash{"Small flash", [](Scene& scene) -> Object& {
  return Flash(scene, {.shape = "effects/gunfire/flame", .length = 20_px, .smoke = 1});
}};

const Template kRifleFlash{"Rifle flash", [](Scene& scene) -> Object& {
  return Flash(scene, {.shape = "effects/gunfire/star", .length = 32_px, .smoke = 1});
}};

const Template kShotgunFlash{"Shotgun flash", [](Scene& scene) -> Object& {
  return Flash(scene, {.shape = "effects/gunfire/fan", .length = 40_px, .sparks = 16, .sparkArc = 36, .smoke = 6});
}};

const Template kBrakeFlash{"Brake flash", [](Scene& scene) -> Object& {
  return Flash(scene, {.shape = "effects/gunfire/brake", .length = 52_px, .sparks = 8, .sparkArc = 150, .smoke = 6});
}};

const Template kEnergyFlash{"Energy flash", [](Scene& scene) -> Object& {
  return Flash(scene, {.shape = "effects/gunfire/rings", .length = 22_px, .color = Color::Hex(0xff3b30),
                       .sparkArc = 120, .smoke = 0, .seconds = 0.09f});
}};

const Template kRailFlash{"Rail flash", [](Scene& scene) -> Object& {
  // Three times the default duration, for the flame and the light alike.
  return Flash(scene, {.shape = "effects/gunfire/rings", .length = 64_px, .color = Color::Hex(0x49a0e0),
                       .sparks = 30, .sparkArc = 70, .smoke = 0, .seconds = 0.18f});
}};

const Template kConfettiFlash{"Confetti flash", [](Scene& scene) -> Object& {
  Object& flash = Flash(scene, {.shape = "effects/gunfire/fan", .length = 24_px, .color = Color::Hex(0xff4fa3)});
  // Added after `Flash` has filled the colour set, so the paper keeps the colours of its picture.
  // It lives for up to 1.5 seconds, long after the flame has gone.
  AddLayer(flash, "Confetti", {
      .burst = 24, .shape = {.direction = 0, .arc = 60}, .lifetime = {0.8f, 1.5f}, .speed = {2, 7}, .size = 3_px,
      .aspect = 0.6f, .spin = {-700, 700}, .gravity = 0.4f, .drag = 4, .colorOverLife = FadeOut(0.7f),
      .sprite = LoadSprite("effects/gunfire/confetti"), .frames = 5, .randomFrame = true});
  return flash;
}};

const Template kPistolShell{"Pistol shell", [](Scene& scene) -> Object& {
  return Shell(scene, "effects/gunfire/pistol_shell");
}};

const Template kRifleShell{"Rifle shell", [](Scene& scene) -> Object& {
  return Shell(scene, "effects/gunfire/rifle_shell");
}};

const Template kShotgunShell{"Shotgun shell", [](Scene& scene) -> Object& {
  return Shell(scene, "effects/gunfire/shotgun_shell");
}};

const Template kEnergyCell{"Energy cell", [](Scene& scene) -> Object& {
  return Shell(scene, "effects/gunfire/energy_cell");
}};

const Template kElectricArcs{"Electric arcs", [](Scene& scene) -> Object& {
  // The box is 30_px long and centred 14_px back, so it reaches from 29_px behind the origin to
  // 1_px in front. Four arcs at once and 36 a second for 0.7 seconds make about 29, of which only
  // two or three show at a time.
  return ParticleBurst(scene, {
      .duration = 0.7f, .burst = 4, .rate = 36, .shape = {.box = {30_px, 6_px}, .offset = {-14_px, 0}},
      .lifetime = {0.04f, 0.09f}, .size = {8_px, 16_px}, .aspect = 0.5f, .rotation = {0, 360},
      .color = Color::Hex(0x49a0e0), .otherColor = Color::Hex(0xa5e3f5), .local = true,
      .sprite = LoadSprite("effects/gunfire/arc")}, Shine::Glowing);
}};
// clang-format on

std::vector<const Template*> MuzzleFlashEffects() {
  // Counting from zero, `kEnergyFlash` is 4; a flash put in before it would make that number mean
  // another one.
  return {&kSmallFlash, &kRifleFlash, &kShotgunFlash, &kBrakeFlash, &kEnergyFlash, &kRailFlash, &kConfettiFlash};
}

std::vector<const Template*> ShellEffects() { return {&kPistolShell, &kRifleShell, &kShotgunShell, &kEnergyCell}; }

}  // namespace kavit
