/*
 * Defines things that explode. Each is made by Explosive, which marks it as activatable, and then
 * gets a Detonator with its blast and delay. All but the rocket also get a sound, and often a
 * picture or particles, for the time while they are armed. Other triggers, such as heat, impact or
 * a shot, are components added beside the detonator. The arming helpers reach the thing through
 * its detonator, so AddDetonator has to come first.
 */
#include "content/things/explosives/explosives.h"

#include "content/effects/blast_layers.h"
#include "content/effects/fireworks.h"
#include "content/things/explosives/explosive_kit.h"
#include "content/things/thing_kit.h"
#include "core/body/add_ons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "machines/explosives/firework.h"
#include "machines/explosives/granade_activation.h"
#include "machines/explosives/triggers.h"

namespace kavit {
namespace {

constexpr SoundOptions kLoop{.loop = true};

// The options are taken by value, so the flag is set on a copy, and it overrides whatever the
// caller gave.
Object& Explosive(Scene& scene, ThingOptions options) {
  options.activatable = true;
  return SolidThing(scene, options);
}

/// What shows and sounds while it is armed.
GranadeActivation& AddArming(Detonator& detonator, std::string_view sound, const SoundOptions& options = {}) {
  // The sound and the activation go on the detonator's own object. The activation is returned for
  // the caller to add an armed picture or particles.
  detonator.detonateSound = AddSound(detonator.Owner(), sound, options);
  detonator.anim = detonator.Owner().Add<GranadeActivation>();
  return *detonator.anim;
}

/// Heat arms it, as it does a rocket with nothing to fly on.
void AddHeatFuse(Object& thing, float temperature) {
  auto& fuse = thing.Add<Firework>();
  fuse.fuel = 0;
  fuse.activationTemperature = temperature;
}

// Makes two systems, with the smoke on a child of the tip and the sparks on the tip itself, and
// returns only the sparks. Neither plays when enabled, so they stay still until something starts
// them.
ParticleSystem& AddSparkler(Object& tip, ParticleShape shape, Spread speed, float rate) {
  ParticleSettings smoke = Billows({.speed = {0.2f, 0.6f}, .size = 0.16f, .seconds = 1.4f});
  smoke.playOnEnable = false;
  smoke.loop = true;
  smoke.rate = 10;
  smoke.ratePerUnit = 5;
  smoke.shape = shape;
  smoke.color = Color::Hex(0xa3aebf, 0.6f);
  AddParticles(tip.AddChild("Smoke"), smoke);
  return AddParticles(tip,
                      {.playOnEnable = false,
                       .loop = true,
                       .rate = rate,
                       .shape = shape,
                       .lifetime = {0.1f, 0.4f},
                       .speed = speed,
                       .size = {0.02f, 0.04f},
                       .color = Color::Hex(0xfff1a8),
                       .otherColor = Color::Hex(0xf08c28),
                       .gravity = 0.4f,
                       .alongVelocity = true,
                       .stretch = 0.03f},
                      Shine::Glowing, 1);
}

/// A picture on the thing that plays its frames over `seconds`, again and again.
ParticleSystem& AddDisplay(Object& thing, Vec2 place, Sprite strip, int frames, float seconds) {
  Object& face = thing.AddChild("Display", place);
  // A small step in depth, so that the display does not share a plane with the picture beneath it.
  face.SetLocalZ(-0.001f);
  // A single particle lives exactly as long as one loop, so the next takes over as it ends. Size
  // and aspect are those of one frame: a strip 4 wide and 1 high with 2 frames gives a width of 2
  // and an aspect of 1 / 4 * 2 = 0.5.
  ParticleSystem& display = AddParticles(face,
                                         {.playOnEnable = false,
                                          .duration = seconds,
                                          .loop = true,
                                          .burst = 1,
                                          .lifetime = seconds,
                                          .size = strip.Size().x / float(frames),
                                          .aspect = strip.Size().y / strip.Size().x * float(frames),
                                          .local = true,
                                          .sprite = strip,
                                          .frames = frames},
                                         Shine::Glowing);
  display.sortingLayer = SortingLayer::Default;
  return display;
}

/// A red lamp that blinks in time with the beeps.
void AddBeeper(Detonator& detonator, Vec2 lamp) {
  // Two frames in 0.25 seconds show each for 0.125, which makes four blinks a second.
  AddArming(detonator, "explosives/beep", kLoop).particles = {
      AddDisplay(detonator.Owner(), lamp, LoadSprite("explosives/blink"), 2, 0.25f)};
}

}  // namespace

// clang-format off
const Template kGrenade{"Grenade", [](Scene& scene) -> Object& {
  Object& grenade = Explosive(scene, {.sprite = "explosives/grenade", .grip = Vec2(-5_px, 0)});
  AddArming(AddDetonator(grenade, kGrenadeBlast), "explosives/pin").mainGranade = LoadSprite("explosives/grenade_armed");
  return grenade;
}};

const Template kFlashGrenade{"Flash grenade", [](Scene& scene) -> Object& {
  Object& grenade = Explosive(scene, {.sprite = "explosives/flash_grenade", .grip = Vec2(-5_px, 0)});
  // The numbers are per ray, so this stays weak in spite of its many rays: 240 times 0.3 is 72
  // damage in all, against 90 times 160, or 14400, for the grenade.
  Detonator& detonator = AddDetonator(grenade, {
      .radius = 9, .power = 0.25f, .damage = 0.3f, .heat = 0, .sound = "explosives/flash_bang", .effect = &kFlashExplosion,
  }, 2);
  detonator.flash = true;
  detonator.raysCount = 240;  // So that they miss no head across a room.
  AddArming(detonator, "explosives/pin").mainGranade = LoadSprite("explosives/flash_grenade_armed");
  return grenade;
}};

const Template kDynamite{"Dynamite", [](Scene& scene) -> Object& {
  Object& sticks = Explosive(scene, {
      .sprite = "explosives/dynamite", .material = material::kPaper, .shape = Shape::None, .grip = Vec2(-12_px, 0),
  });
  // Made by hand so that the fuse stays outside it. The box is 22 pixels wide and centred at -3,
  // so it ends at 8, while the fuse burns at 13.
  sticks.Add<BoxCollider>(Vec2(22_px, 10_px), Vec2(-3_px, 0)).SetMaterial(&material::kPaper);
  Detonator& detonator = AddDetonator(sticks, {
      .radius = 7, .power = 15, .damage = 200, .sound = "explosives/heavy_blast", .effect = &kLargeExplosion,
  }, 4);
  AddArming(detonator, "explosives/fuse", kLoop).particles = {AddSparkler(sticks.AddChild("Fuse", {13_px, 4_px}), {}, {0.5f, 2.2f}, 110)};
  // Lets a fire set the dynamite off as well as a hand.
  AddHeatFuse(sticks, 60);
  return sticks;
}};

const Template kStickyBomb{"Sticky bomb", [](Scene& scene) -> Object& {
  Object& bomb = Explosive(scene, {.sprite = "explosives/sticky_bomb", .material = material::kRubber, .grip = Vec2(-7_px, 0)});
  AddBeeper(AddDetonator(bomb, {.radius = 4, .power = 10, .damage = 220}, 4), {0, 0});
  bomb.Add<Sticky>();
  return bomb;
}};

const Template kImpactCharge{"Impact charge", [](Scene& scene) -> Object& {
  Object& charge = Explosive(scene, {.sprite = "explosives/impact_charge", .grip = Vec2(-8_px, 0)});
  AddArming(AddDetonator(charge, {.radius = 3.5f, .power = 6, .damage = 140, .effect = &kSmallExplosion}, 0.3f), "explosives/click");
  charge.Add<DetonateOnImpact>().detonateForce = 7;
  charge.Add<ArmWhenShot>();
  return charge;
}};

const Template kTimeBomb{"Time bomb", [](Scene& scene) -> Object& {
  // Serves as the delay, the number of frames and the length of the display, so each frame lasts
  // one second and the last ends with the delay. Changing it calls for a countdown strip with as
  // many frames, and for a sound to match.
  constexpr int kSeconds = 9;
  Object& bomb = Explosive(scene, {
      .sprite = "explosives/time_bomb", .material = material::kPaper, .shape = Shape::Box, .grip = Vec2(-13_px, 0),
  });
  Detonator& detonator = AddDetonator(bomb, {
      .radius = 9, .power = 20, .damage = 260, .sound = "explosives/heavy_blast", .effect = &kLargeExplosion,
      .underWater = &kLargeUnderWaterExplosion,
  }, kSeconds);
  AddArming(detonator, "explosives/countdown").particles = {
      AddDisplay(bomb, {-1.5_px, -0.5_px}, LoadSprite("explosives/countdown"), kSeconds, kSeconds)};
  return bomb;
}};

const Template kLandMine{"Land mine", [](Scene& scene) -> Object& {
  Object& mine = Explosive(scene, {.sprite = "explosives/land_mine"});
  Detonator& detonator = AddDetonator(mine, {.radius = 3.5f, .power = 11, .damage = 180, .effect = &kGroundExplosion}, 0.2f);
  AddArming(detonator, "explosives/click").mainGranade = LoadSprite("explosives/land_mine_pressed");
  // A second collider that only senses: as a trigger it blocks nothing. It is 4 pixels high and
  // centred 4 up, so it covers the heights from 2 to 6.
  mine.Add<BoxCollider>(Vec2(16_px, 4_px), Vec2(0, 4_px)).SetTrigger(true);
  mine.Add<LandMineDetonate>();
  mine.Add<ArmWhenShot>();
  return mine;
}};

const Template kFirework{"Firework", [](Scene& scene) -> Object& {
  // The negative extra mass makes the rocket lighter than its picture and material alone would.
  Object& rocket = Explosive(scene, {
      .sprite = "explosives/firework", .material = material::kPaper, .shape = Shape::Box, .extraMass = -0.2f,
      .grip = Vec2(0, -8_px),
  });
  // With its weight, this makes it burst about seven units up, whether it was lit by hand or by fire.
  rocket.Require<Body>().SetDrag(0.8f);
  rocket.Require<Body>().SetAngularDrag(2);
  AddDetonator(rocket, {.radius = 2.5f, .power = 1.5f, .damage = 12, .heat = 25, .sound = "explosives/firework_burst"}, 1.7f);
  // Unlike in AddHeatFuse, the fuel keeps its default here, so this one flies. Its sound and
  // sparks belong to the Firework, which is why there is no AddArming.
  auto& firework = rocket.Add<Firework>();
  firework.activationTemperature = 60;
  firework.effects = {&kPeony, &kBlueRing, &kGoldenWillow};
  firework.fuse = AddSound(rocket, "explosives/firework_rise");
  // The nozzle is 11 pixels below the centre and -90 degrees points down, so the sparks trail
  // behind the rising rocket.
  firework.fuseParticle = AddSparkler(rocket.AddChild("Nozzle", {0, -11_px}), {.direction = -90, .arc = 26}, {2, 6}, 260);
  return rocket;
}};

const Template kFuelBarrel{"Fuel barrel", [](Scene& scene) -> Object& {
  Object& barrel = Explosive(scene, {.sprite = "explosives/fuel_barrel", .shape = Shape::Box, .floats = true});
  // More fire than force: each ray does 70 damage against the grenade's 160, but carries a heat of
  // 130 against 1.
  Detonator& detonator = AddDetonator(barrel, {
      .radius = 6, .power = 10, .damage = 70, .heat = 130, .sound = "explosives/fuel_blast", .effect = &kFuelExplosion,
      .underWater = &kLargeUnderWaterExplosion,
  }, 0.7f);
  AddArming(detonator, "fire/sizzle").particles = {AddSparkler(barrel.AddChild("Cap", {7_px, 22_px}), {.arc = 30}, {2, 6}, 220)};
  // The barrel takes more heat than the dynamite, 110 against 60, so a fire reaching both should
  // set off the dynamite first.
  AddHeatFuse(barrel, 110);
  barrel.Add<DetonateOnImpact>().detonateForce = 18;
  barrel.Add<ArmWhenShot>();
  return barrel;
}};

const Template kBigBomb{"Big bomb", [](Scene& scene) -> Object& {
  Object& bomb = Explosive(scene, {.sprite = "explosives/big_bomb"});
  Detonator& detonator = AddDetonator(bomb, {
      .radius = 20, .power = 26, .damage = 500, .heat = 60, .sound = "explosives/huge_blast", .effect = &kHugeExplosion,
      .underWater = &kLargeUnderWaterExplosion,
  }, 5);
  // These two are spawned besides the blast's own effect, not instead of it.
  detonator.spawnOnExplosion = {&kShockWave, &kFireSheet};
  AddBeeper(detonator, {2_px, 1_px});
  // Far less touchy than the impact charge, which has 7 here, so an ordinary bump should not set
  // it off.
  bomb.Add<DetonateOnImpact>().detonateForce = 16;
  return bomb;
}};
// clang-format on

}  // namespace kavit
