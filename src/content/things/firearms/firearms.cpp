/*
 * Defines the guns that fire bullets and pellets, and the turret. A typical template calls
 * `Firearm` with a picture, a sound, its points and its numbers, then adds motion: a sliding part,
 * a cylinder, a hand action or a constant blaze. These helpers look up the `Gun`, so they come
 * after it has been added. The turret is built differently, as a mount and a head joined by a
 * hinge, with the gun on the head.
 */
#include "content/things/firearms/firearms.h"

#include "content/effects/effect_kit.h"
#include "content/effects/explosions.h"
#include "content/things/firearms/firearm_kit.h"
#include "core/body/properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "machines/weapons/guns/drums.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/gun_animation.h"
#include "machines/weapons/guns/turret.h"

namespace kavit {
namespace {

/// A pump or a bolt, which is drawn back a while after the shot and throws the shell.
void AddHandAction(Object& weapon, std::string_view sprite, float travel, float from, float to) {
  // `AddGun` switched this on because a shell port was given. It goes off again so that the shell
  // leaves when the action opens and not at the moment of the shot.
  weapon.Require<Gun>().throwShell = false;
  auto& shells = weapon.Add<SendShellThrow>();
  shells.main = weapon;
  // The action is fully back halfway between the two times: the shotgun's 0.35 and 0.68 give 0.515
  // s, the sniper rifle's 0.6 and 1.05 give 0.825 s. The shell is thrown at that same moment.
  const float open = (from + to) / 2;
  // The clip ends at `to`, so `to` has to stay below the gun's shooting delay: 0.68 against 0.9
  // for the shotgun, 1.05 against 1.4 for the sniper rifle.
  AddShootClip(weapon, to)
      .LocalX(AddMovingPart(weapon, sprite), {{from, 0}, {open, -travel}, {to, 0}})
      .At(open, shells, &SendShellThrow::ThrowShell);
}

/// A flickering flame that stays on the muzzle however the gun bucks, in place of a flash for each shot.
void AddBlaze(Object& weapon, float scale) {
  auto& gun = weapon.Require<Gun>();
  // Clears the flash template that `AddGun` stored, so this has to run after it.
  gun.muzzle = nullptr;
  Object& blaze = gun.muzzleFlashTransform->AddChild("Blaze");
  blaze.SetLocalScale(Vec2(scale));
  auto& look = blaze.Add<SpriteRenderer>();
  look.sortingLayer = SortingLayer::Foreground;
  look.material = MakeMaterial({.lit = false, .emission = 1});
  // The blaze has a glowing material of its own, so it joins the renderers whose material is to be
  // ignored. The weapon must already have `Properties`.
  weapon.Require<Properties>().materialIgnoreList.push_back(look);

  auto& flicker = blaze.Add<MuzzleFlashRandomizer>();
  flicker.duration = 0.03f;
  // The pivot moves to the middle of the left edge, so a picture of any width reaches forward from
  // the muzzle instead of being centred on it.
  for (const char* picture : {"effects/gunfire/blaze_1", "effects/gunfire/blaze_2", "effects/gunfire/blaze_3"})
    flicker.muzzleFlash.push_back(LoadSprite(picture).WithPivot({0, 0.5f}));

  // Kept this short to be over before the next shot, even at the minigun's delay of 0.03 s.
  AnimationClip& clip = AddShootClip(weapon, 0.01f);
  auto& events = weapon.Require<PistolShootingAnimation>();
  // `AddShootClip` pointed this at the weapon. It now points at the blaze, which carries the
  // randomizer, so this line must follow that call.
  events.mainObj = blaze;
  clip.At(0, events, &PistolShootingAnimation::Shoot);
}

}  // namespace

// clang-format off
const Template kPistol{"Pistol", [](Scene& scene) -> Object& {
  Object& pistol = Firearm(scene, {
      .sprite = "firearms/pistol", .sound = "shots/pistol",
      .muzzle = {9_px, 4_px}, .grip = Vec2(-4_px, -2_px), .shellPort = Vec2(1_px, 7_px),
      .damage = 180, .penetration = 30, .spread = 0.8f, .shootingDelay = 0.28f, .recoil = -70,
      .material = material::kMetal,
  });
  Object& slide = AddMovingPart(pistol, "firearms/pistol_slide");
  // The slide is fully back after 0.03 s and home at 0.14 s, half the delay of 0.28 s between
  // shots. The last key matches the clip's length.
  AddShootClip(pistol, 0.14f).LocalX(slide, {{0, 0}, {0.03f, -4_px}, {0.14f, 0}});
  return pistol;
}};

const Template kRevolver{"Revolver", [](Scene& scene) -> Object& {
  Object& revolver = Firearm(scene, {
      .sprite = "firearms/revolver", .sound = "shots/revolver",
      .muzzle = {13_px, 4.5_px}, .grip = Vec2(-8_px, -3_px),
      .damage = 380, .penetration = 90, .spread = 0.3f, .shootingDelay = 0.6f, .recoil = -170, .hitForce = 3,
      .flash = kRifleFlash, .material = material::kMetal,
  });
  // The clip lasts 0.5 s against a delay of 0.6 s, so the cylinder has come to rest before the
  // next shot.
  AddCylinder(revolver, AddShootClip(revolver, 0.5f), "firearms/revolver_drum", {-2_px, 3_px});
  return revolver;
}};

const Template kSubmachineGun{"Submachine gun", [](Scene& scene) -> Object& {
  // Bullet, flash and shell are not named, so they take the defaults of `FirearmOptions`:
  // `kBullet`, `kSmallFlash` and `kPistolShell`. A delay of 0.06 s comes to nearly 17 shots a
  // second.
  return Firearm(scene, {
      .sprite = "firearms/submachine_gun", .sound = "shots/submachine_gun",
      .muzzle = {16_px, 5_px}, .grip = Vec2(-1_px, -1_px), .shellPort = Vec2(-1_px, 8_px),
      .damage = 110, .penetration = 22, .spread = 3.5f, .shootingDelay = 0.06f, .recoil = -40, .hitForce = 0.5f,
      .heat = 1,
  });
}};

const Template kAssaultRifle{"Assault rifle", [](Scene& scene) -> Object& {
  return Firearm(scene, {
      .sprite = "firearms/assault_rifle", .sound = "shots/assault_rifle",
      .muzzle = {25_px, 3.5_px}, .grip = Vec2(-8_px, -2_px), .shellPort = Vec2(-2_px, 7_px),
      .damage = 260, .penetration = 110, .spread = 1.2f, .shootingDelay = 0.11f, .recoil = -120, .hitForce = 1.4f,
      .heat = 2, .bullet = kRifleBullet, .flash = kRifleFlash, .shell = kRifleShell,
  });
}};

// Deadly close by; the pellets fan out wide enough that at twenty units the shot only wounds.
const Template kShotgun{"Shotgun", [](Scene& scene) -> Object& {
  Object& shotgun = Firearm(scene, {
      .sprite = "firearms/shotgun", .sound = "shots/shotgun",
      .muzzle = {26_px, 3.5_px}, .grip = Vec2(-12_px, 0), .shellPort = Vec2(-4_px, 6_px),
      .damage = 130, .penetration = 16, .bulletsPerShot = 9, .spread = 7, .shootingDelay = 0.9f, .recoil = -500,
      .hitForce = 1.6f, .bullet = kPellet, .flash = kShotgunFlash, .shell = kShotgunShell,
  });
  // The pump starts back 0.35 s after the shot and is home at 0.68 s, which leaves 0.22 s before
  // the gun can fire again.
  AddHandAction(shotgun, "firearms/shotgun_pump", 5_px, 0.35f, 0.68f);
  return shotgun;
}};

const Template kSniperRifle{"Sniper rifle", [](Scene& scene) -> Object& {
  Object& rifle = Firearm(scene, {
      .sprite = "firearms/sniper_rifle", .sound = "shots/sniper_rifle",
      .muzzle = {36_px, 1_px}, .grip = Vec2(-18_px, -4_px), .shellPort = Vec2(-10_px, 3_px),
      .damage = 620, .penetration = 600, .shootingDelay = 1.4f, .recoil = -700, .hitForce = 7,
      .bullet = kRifleBullet, .flash = kBrakeFlash, .shell = kRifleShell,
  });
  AddHandAction(rifle, "firearms/sniper_rifle_bolt", 5_px, 0.6f, 1.05f);
  return rifle;
}};

const Template kMinigun{"Minigun", [](Scene& scene) -> Object& {
  // No flash is named, since `AddBlaze` clears the default one just below. At 0.03 s a shot, some
  // 33 a second, separate flashes would run together anyway.
  Object& minigun = Firearm(scene, {
      .sprite = "firearms/minigun", .sound = "shots/minigun",
      .muzzle = {29_px, -1_px}, .grip = Vec2(-13_px, 8_px), .shellPort = Vec2(-8_px, 5_px),
      .damage = 220, .penetration = 80, .spread = 2.6f, .shootingDelay = 0.03f, .recoil = -90, .hitForce = 1.2f,
      .heat = 2.5f, .bullet = kRifleBullet, .shell = kRifleShell,
  });
  AddBlaze(minigun, 1.2f);
  // The shoot clip does not move the barrels. `MinigunSpinning` turns them and refers to both the
  // weapon and its `Gun`, so the gun must exist first.
  Object& barrels = AddMovingPart(minigun, "firearms/minigun_barrels", {12_px, -1_px});
  auto& spin = barrels.Add<MinigunSpinning>();
  spin.main = minigun;
  spin.gunScript = minigun.Require<Gun>();
  spin.loopSource = AddSound(barrels, "shots/minigun_spin", {.loop = true});
  spin.stopSource = AddSound(barrels, "shots/minigun_stop");
  return minigun;
}};

const Template kTurret{"Turret", [](Scene& scene) -> Object& {
  // Places the head and anchors the hinge. If the two used different points, the head would not
  // turn about its own origin.
  constexpr Vec2 kPivot{0, 12_px};
  // The extra mass of 30 is far beyond the 3.5 that a person can lift, so the turret stays where
  // it is put.
  Object& mount = SolidThing(scene, {.sprite = "firearms/turret_mount", .tag = tag::kMechanic, .extraMass = 30,
                                     .burns = false});
  // The weapon tag lets the turret's bullets pass through the head they start from. The mount is
  // tagged as a mechanic and does not get that exemption.
  Object& head = SolidPart(mount, "Turret head", kPivot, {.sprite = "firearms/turret_head",
      .material = material::kGunBody, .tag = tag::kWeapon, .burns = false, .order = 1});
  head.Require<Properties>().mainObject = mount;

  auto& turret = head.Add<Turret>();
  // `AddGun` and not `Firearm`, because the head exists already and a second root is not wanted.
  // It needs no sprite or grip here.
  turret.gun = AddGun(head, {
      .sound = "shots/turret", .muzzle = {26_px, 0}, .shellPort = Vec2(-4_px, 8_px),
      .damage = 160, .penetration = 50, .spread = 1, .shootingDelay = 0.14f, .recoil = -60, .shell = kRifleShell,
  });
  AddBlaze(head, 0.8f);
  // Copied from the gun, so it is set only after `AddGun` has created the point.
  turret.bulletPos = turret.gun->bulletTrowerPos;
  turret.dist = 12;
  turret.targetSound = AddSound(head, "shots/turret_alert");
  turret.explosionEffect = &kSmallExplosion;
  turret.breakClips = LoadTakes("people/metal_break");
  turret.hinge = mount.Add<HingeJoint>();
  // The hinge belongs to the mount and holds the head's body. Above the break force set below, the
  // joint gives way and the head comes loose.
  turret.hinge->Connect(head.Require<Body>(), kPivot);
  turret.hinge->SetMotor(0, 40);
  turret.hinge->SetBreakForce(6000);
  // The mount is the object the template returns, so it needs its own link to the `Turret` on the
  // head.
  mount.Add<TurretMain>().turret = turret;
  return mount;
}};

const Template kBaseFirearm{"Firearm", [](Scene& scene) -> Object& {
  // Damage, penetration, bullet, flash and shell are left to the defaults of `FirearmOptions`,
  // such as 180 and 30 for the first two. A shell port is given so that its point exists as well.
  return Firearm(scene, {
      .sprite = "firearms/assault_rifle", .sound = "shots/assault_rifle",
      .muzzle = {25_px, 3.5_px}, .grip = Vec2(-8_px, -2_px), .shellPort = Vec2(-2_px, 7_px),
      .spread = 1, .shootingDelay = 0.2f, .recoil = -100,
  });
}};
// clang-format on

}  // namespace kavit
