#pragma once

#include <optional>
#include <string_view>

#include "content/effects/gunfire.h"
#include "content/things/firearms/ammunition.h"
#include "content/things/thing_kit.h"

// A firearm is a picture, a sound, two points and a few numbers; see firearms.cpp.

namespace kavit {

class AnimationClip;
class Gun;

/// Points count from the middle of the sprite. The numbers are those of `Gun`.
struct FirearmOptions {
  std::string_view sprite, sound;
  Vec2 muzzle{0};  ///< The end of the barrel.
  std::optional<Vec2> grip;
  std::optional<Vec2> shellPort;  ///< Without one, it throws no shells.
  float damage = 180, penetration = 30;
  int bulletsPerShot = 1;
  float spread = 0, shootingDelay = 1, windUp = 0, recoil = 0, hitForce = 0.8f, heat = 0;
  const Template& bullet = kBullet;
  const Template& flash = kSmallFlash;
  const Template& shell = kPistolShell;
  const PhysicsMaterial& material = material::kGunBody;
  float extraMass = 0;  ///< A person lifts less than 3.5 in all.
};

/// A new root with a `Gun`, which can be held, aimed and wired.
Object& Firearm(Scene& scene, const FirearmOptions& options);
/// Only the `Gun`, with its points and its sound, for an object that exists already, such as a vehicle's turret.
/// Bullets pass through the colliders of their own root only where those are tagged `tag::kWeapon`.
Gun& AddGun(Object& object, const FirearmOptions& options);

/// A new root to hold and aim, for a weapon of another kind.
Object& WeaponBody(Scene& scene, std::string_view sprite, Vec2 grip, float extraMass = 0);
/// A picture in front of the weapon's own, for a clip to move.
Object& AddMovingPart(Object& weapon, std::string_view sprite, Vec2 localPosition = {0, 0});
/// The clip that plays at each shot of the weapon's `Gun` or `ItemThrower`. It must be over before the next shot.
AnimationClip& AddShootClip(Object& weapon, float seconds);
/// A cylinder of chambers, which the clip turns on by one. Its picture repeats from top to bottom.
void AddCylinder(Object& weapon, AnimationClip& shot, std::string_view sprite, Vec2 localPosition);

}  // namespace kavit
