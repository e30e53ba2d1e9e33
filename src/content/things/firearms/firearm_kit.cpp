/*
 * Turns options into working weapons. `Firearm` and `WeaponBody` both make the held object through
 * `HandHeld`, and `Firearm` then lets `AddGun` copy the numbers and create the points.
 * `AddShootClip` connects an animator to a `Gun` or `ItemThrower` that is already on the weapon,
 * so it has to come after them. `AddCylinder` adds its event to the clip that this returns.
 */
#include "content/things/firearms/firearm_kit.h"

#include "content/effects/effect_kit.h"
#include "engine/animation/animator.h"
#include "machines/weapons/guns/drums.h"
#include "machines/weapons/guns/gun.h"
#include "machines/weapons/guns/gun_animation.h"
#include "machines/weapons/guns/item_thrower.h"

namespace kavit {
namespace {

/// Bolts and sight lines must start clear of the gun's own collider.
constexpr Vec2 kMuzzleClearance{3_px, 0};

Object& HandHeld(Scene& scene, std::string_view sprite, const PhysicsMaterial& material, std::optional<Vec2> grip,
                 float extraMass) {
  return SolidThing(scene, {.sprite = sprite,
                            .material = material,
                            .tag = tag::kWeapon,
                            .extraMass = extraMass,
                            .grip = grip,
                            .activatable = true,
                            .burns = false});
}

}  // namespace

Object& Firearm(Scene& scene, const FirearmOptions& options) {
  return AddGun(HandHeld(scene, options.sprite, options.material, options.grip, options.extraMass), options).Owner();
}

// Reads neither sprite, grip, material nor extra mass, which belong to the object itself. The gun
// keeps the addresses of the bullet, flash and shell templates, so those must outlive it, while
// `options` may be a temporary.
Gun& AddGun(Object& object, const FirearmOptions& options) {
  auto& gun = object.Add<Gun>();
  gun.damage = options.damage;
  gun.penetration = options.penetration;
  gun.bulletsPerShot = options.bulletsPerShot;
  gun.spread = options.spread;
  gun.shootingDelay = options.shootingDelay;
  gun.delay = options.windUp;
  gun.recoil = options.recoil;
  gun.bulletHitForce = options.hitForce;
  gun.temperatureAddition = options.heat;
  gun.bullet = &options.bullet;
  gun.muzzle = &options.flash;
  gun.particleSys = &options.shell;
  // The optional port decides both this flag and, below, whether the point exists, so the two
  // agree.
  gun.throwShell = options.shellPort.has_value();
  gun.shootSound = AddSound(object, options.sound, {.volume = 0.7f, .reach = 14});
  // Bullets start 3_px ahead of the flash: a muzzle at {9_px, 4_px} puts this point at {12_px,
  // 4_px}.
  gun.bulletTrowerPos = object.AddChild("Bullet point", options.muzzle + kMuzzleClearance);
  gun.muzzleFlashTransform = object.AddChild("Muzzle", options.muzzle);
  if (options.shellPort) gun.particle = object.AddChild("Shell port", *options.shellPort);
  return gun;
}

Object& WeaponBody(Scene& scene, std::string_view sprite, Vec2 grip, float extraMass) {
  return HandHeld(scene, sprite, material::kGunBody, grip, extraMass);
}

Object& AddMovingPart(Object& weapon, std::string_view sprite, Vec2 localPosition) {
  Object& part = weapon.AddChild("Moving part", localPosition);
  // Parts share this one depth, so two overlapping parts on a weapon have no set order between
  // them.
  part.SetLocalZ(-0.001f);
  AddSprite(part, sprite);
  return part;
}

// Call it once per weapon, since it adds a new `Animator` each time. A `Gun` or `ItemThrower`
// added later would not receive the animator.
AnimationClip& AddShootClip(Object& weapon, float seconds) {
  auto& animator = weapon.Add<Animator>();
  auto& events = weapon.Add<PistolShootingAnimation>();
  events.animator = animator;
  events.mainObj = weapon;
  if (auto* gun = weapon.Get<Gun>()) gun->shootingAnimator = animator;
  if (auto* thrower = weapon.Get<ItemThrower>()) thrower->shootingAnimator = animator;

  animator.AddState("Idle");
  animator.AddTransition({.from = "Idle", .to = "Shoot", .when = {IsTrue(std::string(kShootParameter))}});
  // The stop event sits at the very end, and callers add their own curves and events to the
  // returned clip.
  return animator.AddState("Shoot", seconds).At(seconds, events, &PistolShootingAnimation::StopAnimation).Then("Idle");
}

void AddCylinder(Object& weapon, AnimationClip& shot, std::string_view sprite, Vec2 localPosition) {
  auto& cylinder = AddMovingPart(weapon, sprite, localPosition).Add<MaterialSpin>();
  cylinder.main = weapon;
  cylinder.rotationAddition = 1;
  // The clip must last longer than 0.15 s for this event to fall inside it; the revolver's 0.5 and
  // the grenade launcher's 0.7 both do.
  shot.At(0.15f, cylinder, &MaterialSpin::Spin);
}

}  // namespace kavit
