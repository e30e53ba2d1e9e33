#pragma once

#include <vector>

#include "core/interfaces.h"
#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class AudioSource;
class PaintballBullet;
class SpriteRenderer;

/// Lobs balls of paint, each of another colour.
class PaintballGun final : public TriggeredWeapon {
 public:
  float gunDispersion = 0;  ///< The least share of the force that a ball gets.
  float damage = 0;
  float gravity = 9.8f;  ///< Times the world's.
  float force = 20;      ///< An impulse.
  float reloadTime = 0.3f;
  const Template* bulletTemplate = nullptr;
  Ref<Object> bulletStartPoint;
  Ref<AudioSource> shotAudioSource;

  /// One shot, unless it is reloading.
  void Active() override;
  /// Keeps a spent ball for a later shot.
  void TakeBack(PaintballBullet& ball);

 private:
  void OnDestroy() override;
  void Update() override;
  PaintballBullet& TakeBall();

  float reloadTimer = 0;
  std::vector<Ref<PaintballBullet>> bulletsPool;
};

/// A ball of paint. It stains what it hits, and stings a person without a wound.
class PaintballBullet final : public Component, public IBullet, public CollisionListener, public TriggerListener {
 public:
  Ref<SpriteRenderer> bulletSprite;
  const Template* hitEffectTemplate = nullptr;
  const Template* waterHitTemplate = nullptr;
  Ref<AudioSource> hitAudioSource;

  /// With the gun's force, gravity and damage. Afterwards it goes back to that gun.
  void Shoot(PaintballGun& from, Color paint, Vec2 direction);

 private:
  void Step() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other, Collider& own) override;

  void SetFlying(bool on);
  void Retire();

  Ref<PaintballGun> gun;
  float damage = 0;
  bool flying = false;
};

/// Passes on what the `Splash` of a ball reports.
class PaintballBulletWaterListener final : public Component, public ISplashListner {
 public:
  Event<> WaterUp, WaterDown;

  void OnWaterUp() override { WaterUp.Raise(); }
  void OnWaterDown() override { WaterDown.Raise(); }
};

}  // namespace kavit
