#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class AudioSource;

/// The random gun: each shot does one of its effects. Wires that start at it carry nothing.
class LoolGun final : public TriggeredWeapon {
 public:
  using Effect = void (LoolGun::*)();

  std::vector<Effect> effectEvents;
  Ref<AudioSource> shootingAudioSource;
  const Template* hitEffect = nullptr;
  const Template* muzzle = nullptr;
  Ref<Object> muzzleFlash;  ///< Where it flashes and aims from.
  // For what it turns into a bomb.
  const Template* explosiveEffect = nullptr;
  const Template* explosiveEffectUnderWater = nullptr;
  ClipPtr detonateSound;

  /// One shot, unless it is cooling down.
  void Active() override;

  // These fire the `Gun` and the `ItemThrower` on or below it,
  void GunShot();
  void ThrowerShot();
  // and these act on whatever it points at.
  void RandomScaler();
  void MakeExplosive();
  void AddRandomForce();
  void Ignite();

 private:
  void Step() override { ticker = std::max(ticker - 1, 0); }
  void Update() override;
  /// Shows the hit too. Null for the map, water and hidden props.
  Object* GetRayCasterHit() const;

  int ticker = 0;  ///< Steps until it can fire again.
};

}  // namespace kavit
