#pragma once

#include "engine/scene/event.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class Animator;
class AudioSource;
class ParticleSystem;

/// Throws whole things: rockets, grenades, arrows. Without an animator it has no cool-down, and throws in every frame.
class ItemThrower final : public TriggeredWeapon, public IShot {
 public:
  Ref<Animator> shootingAnimator;
  const Template* obj = nullptr;
  Ref<Object> objThrower;  ///< Where it appears, and how it is turned.
  Ref<AudioSource> shootSound;
  float rotationAddition = 90;  ///< Degrees from the x axis of what is thrown to the way that it goes.
  float force = 100;            ///< For one step.
  float shootingDelay = 1;      ///< At 0 the trigger only starts the clip, which must send "Shot".
  float shootingSpread = 0;     ///< Degrees to either side.
  bool isShooting = false;      ///< Continuous fire, apart from the trigger.

  Event<> onShoot;

  /// One throw, unless the clip of the last is still playing.
  void Active() override;
  /// Throws now.
  void Shot() override;

 private:
  void Update() override;
  void LetPassThrough(const Object& thrown) const;

  float ticker = 0;
};

/// Belches smoke at each throw of its object's `ItemThrower`.
class RocketLauncher final : public Component {
 public:
  Ref<ParticleSystem> partSystem;

 private:
  void OnStart() override;
};

/// Flies straight ahead, rolling.
class Rocket final : public Component {
 public:
  Ref<Object> wings;

 private:
  void Step() override;
};

}  // namespace kavit
