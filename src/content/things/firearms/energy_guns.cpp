/*
 * Builds the weapons that shoot energy, along with the ray and the spot of the laser. Three of
 * them go through `Firearm` and differ in their numbers, bolt and flash. The laser gun starts from
 * a bare `WeaponBody` and gets a `LaserGun` that is handed two templates instead of a bullet. The
 * particle systems made here are created stopped, so something has to start them; for the
 * railgun's charge that is an event on its shoot clip.
 */
#include "content/effects/effect_kit.h"
#include "content/things/firearms/firearm_kit.h"
#include "content/things/firearms/firearms.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/line_renderer.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/gun_animation.h"
#include "machines/weapons/guns/laser_gun.h"

namespace kavit {
namespace {

/// Light that gathers at the muzzle during a wind-up.
ParticleSystem& AddCharge(Object& muzzle, float seconds) {
  // A single particle lives exactly `seconds` and grows from a tenth to its full size, so it is
  // largest as the wind-up ends. It is simulated in local space to stay on the muzzle while the
  // gun moves.
  return AddParticles(muzzle.AddChild("Charge"),
                      {.playOnEnable = false,
                       .burst = 1,
                       .lifetime = seconds,
                       .size = 0.45f,
                       .spin = 500,
                       .color = Color::Hex(0x49a0e0),
                       .sizeOverLife = {{0, 0.1f}, {1, 1}},
                       .local = true,
                       .sprite = LoadSprite("effects/gunfire/glint")},
                      Shine::Glowing);
}

ParticleSystem& AddSteadyParticles(Object& spot, std::string name, ParticleSettings settings, Shine shine) {
  // Overrides whatever the caller put in these two fields; the settings come by value, so the
  // caller's own copy is untouched.
  settings.playOnEnable = false;
  settings.loop = true;
  return AddParticles(spot.AddChild(std::move(name)), std::move(settings), shine);
}

// clang-format off
const Template kLaserRay{"Laser ray", [](Scene& scene) -> Object& {
  auto& line = scene.Create().Add<LineRenderer>();
  line.SetColor(Color::Hex(0x4cf03c));
  line.widthMultiplier = 2_px;
  line.sortingLayer = SortingLayer::Foreground;
  line.material = MakeMaterial({.lit = false, .emission = 1.5f});
  return line.Owner();
}};

const Template kLaserSpot{"Laser spot", [](Scene& scene) -> Object& {
  Object& spot = scene.Create();
  auto& effect = spot.Add<LaserEffect>();
  // At 60 particles a second that live 0.04 s, about 2.4 exist at once, which gives a flickering
  // point and not a cloud.
  effect.defaultDotEffect = AddSteadyParticles(spot, "Dot", {
      .rate = 60, .lifetime = 0.04f, .size = {0.16f, 0.28f}, .rotation = {0, 90}, .local = true,
      .sprite = LoadSprite("effects/gunfire/glint")}, Shine::Glowing);
  effect.defaultParticleEffect = AddSteadyParticles(spot, "Sparks", {
      .rate = 50, .lifetime = {0.15f, 0.4f}, .speed = {1, 4}, .size = 1_px, .gravity = 0.6f,
      .colorOverLife = FadeOut(0.5f), .alongVelocity = true, .stretch = 0.025f}, Shine::Glowing);
  // About 11 puffs exist at once (16 a second, 0.7 s on average). They are lit, unlike the dot and
  // the sparks, so steam takes on the light of the scene.
  effect.steamEffect = AddSteadyParticles(spot, "Steam", {
      .rate = 16, .shape = {.arc = 50}, .lifetime = {0.5f, 0.9f}, .speed = {0.5f, 1.2f}, .size = {0.15f, 0.25f},
      .rotation = {0, 360}, .sizeOverLife = {{0, 0.4f}, {1, 1.8f}},
      .colorOverLife = {{0, kWhite.WithAlpha(0.4f)}, {1, kWhite.WithAlpha(0)}},
      .sprite = LoadSprite("effects/smoke")}, Shine::Lit);
  return spot;
}};

}  // namespace

const Template kRailgun{"Railgun", [](Scene& scene) -> Object& {
  // One constant sets the gun's delay, the life of the charge and the length of the clip; if these
  // differed, the glow would peak before or after the shot.
  constexpr float kWindUp = 0.7f;
  Object& railgun = Firearm(scene, {
      .sprite = "firearms/railgun", .sound = "shots/railgun",
      .muzzle = {31_px, 1.5_px}, .grip = Vec2(-16_px, -5_px), .shellPort = Vec2(-10_px, 8_px),
      .damage = 21000, .penetration = 9000, .shootingDelay = 1.5f, .windUp = kWindUp, .recoil = -1600, .hitForce = 25,
      .heat = 60, .bullet = kRailSlug, .flash = kRailFlash, .shell = kEnergyCell,
  });
  railgun.Add<RailgunElectricEffect>().electricEffect = &kElectricArcs;
  // `AddGun`, called inside `Firearm`, creates the muzzle point, so the charge can be attached
  // only after that call.
  ParticleSystem& charge = AddCharge(*railgun.Require<Gun>().muzzleFlashTransform, kWindUp);
  AddShootClip(railgun, kWindUp).At(0, charge, &ParticleSystem::Play);
  return railgun;
}};

const Template kHomingGun{"Homing gun", [](Scene& scene) -> Object& {
  Object& weapon = Firearm(scene, {
      .sprite = "firearms/homing_gun", .sound = "shots/homing_gun",
      .muzzle = {18_px, 0}, .grip = Vec2(-9_px, -6_px),
      .damage = 120, .bulletsPerShot = 2, .shootingDelay = 0.22f, .recoil = -35,
      .bullet = kHomingBolt, .flash = kEnergyFlash,
  });
  auto& gun = weapon.Require<Gun>();
  // `kEnergyFlash` also serves the blaster, so the tint is set on this gun and not in the
  // template. It is the same violet as `kHomingBolt`.
  gun.customMuzzleFlashColor = true;
  gun.muzzleFlashColor = Color::Hex(0xb45cf0);
  return weapon;
}};

// A bolt burns its whole damage off the part it strikes, where a bullet's wound takes a third; two bolts kill a part.
const Template kBlaster{"Blaster", [](Scene& scene) -> Object& {
  // No shell port is given, so `AddGun` leaves `throwShell` false and creates no port.
  return Firearm(scene, {
      .sprite = "firearms/blaster", .sound = "shots/blaster",
      .muzzle = {14_px, 2_px}, .grip = Vec2(-7_px, -4_px),
      .damage = 80, .spread = 1, .shootingDelay = 0.35f, .recoil = -55, .heat = 6,
      .bullet = kBlasterBolt, .flash = kEnergyFlash,
  });
}};

const Template kLaserGun{"Laser gun", [](Scene& scene) -> Object& {
  // There is no `Gun` here, so the lens point is placed by hand and gets no muzzle clearance from
  // `AddGun`.
  Object& weapon = WeaponBody(scene, "firearms/laser_gun", {-11_px, -4_px});
  auto& laser = weapon.Add<LaserGun>();
  laser.shootSound = AddSound(weapon, "shots/laser_beam", {.volume = 0.6f});
  laser.rayStartPosition = weapon.AddChild("Lens", {23_px, 2_px});
  laser.rayTemplate = &kLaserRay;
  laser.laserEffectTemplate = &kLaserSpot;
  return weapon;
}};
// clang-format on

}  // namespace kavit
