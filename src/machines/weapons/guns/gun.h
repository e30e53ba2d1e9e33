#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class Animator;
class AudioSource;

/// The animator's parameter that starts a shot's clip. That clip must clear it again, or single shots jam.
inline constexpr std::string_view kShootParameter = "Shoot";

/// A firearm. Each shot flashes, bangs, kicks, throws a shell and sends off one or more projectiles.
class Gun final : public TriggeredWeapon, public IThrowShell, public TriggerListener {
 public:
  static constexpr int kMostPerShot = 200;

  float damage = 0;
  float penetration = 0;
  float shootingDelay = 1;        ///< Seconds from one shot to the next.
  float delay = 0;                ///< Seconds of wind-up between the trigger and the shot.
  float spread = 0;               ///< Degrees to either side.
  float bulletHitForce = 0.8f;    ///< The impulse on each body that a bullet enters.
  float temperatureAddition = 0;  ///< Degrees that each shot warms the gun.
  int bulletsPerShot = 1;
  bool isShooting = false;  ///< Continuous fire, apart from the trigger.
  bool throwShell = false;  ///< Off when the animation throws it.

  const Template* bullet = nullptr;
  const Template* particleSys = nullptr;  ///< The shell.
  const Template* muzzle = nullptr;       ///< The flash.
  Ref<Animator> shootingAnimator;
  Ref<AudioSource> shootSound;
  Ref<Object> bulletTrowerPos;       ///< Where projectiles appear, and where the recoil acts.
  Ref<Object> particle;              ///< Where shells come out.
  Ref<Object> muzzleFlashTransform;  ///< Where the flash appears.

  /// Unless they are custom, these two take their templates' colours when the gun starts.
  Color muzzleFlashColor, bulletColor;
  bool customMuzzleFlashColor = false, customBulletColor = false;

  Event<> onShoot;

  /// One shot. Only a gun with an animator waits for the last one to end.
  void Active() override;
  /// Does nothing under water, or once it is broken.
  void Shoot(bool shootWithoutDelay = false);
  void StartShooting() { isShooting = true; }
  void StopShooting() { isShooting = false; }
  /// It never fires again.
  void BrokeGun() { isBroken = true; }
  void ThrowShell() override;
  void TakeTemplateColors();

 private:
  void OnStart() override { TakeTemplateColors(); }
  void OnDisable() override { windUp.Cancel(); }
  void Update() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;

  void PrepareShot();
  void FireShot();
  void CreateMuzzleFlash() const;
  void StartShootingAnimations() const;
  void FireBullets() const;
  void SetBulletProperties(const Object& shot) const;

  float ticker = 0;  ///< Seconds until it can fire again.
  bool canShoot = true;
  bool isBroken = false;
  Job windUp;
};

}  // namespace kavit
