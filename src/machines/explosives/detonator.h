#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "input/fireable.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

class AudioSource;
class GranadeActivation;
struct RayHit;

/// A charge that is armed once and explodes after a delay. The blast is a fan of rays, each of which heats, pushes and
/// damages the first thing that it meets: what is near or large suffers most, and a wall shields.
class Detonator final : public Mechanic, public IFireable {
 public:
  float explosionRadius = 0;  ///< The length of a ray. Damage and heat fall to nothing there.
  // For each ray:
  float explosionPower = 0;       ///< An impulse, the same at any distance.
  float explosionDamage = 0;      ///< At the centre. Without any, nothing is pushed either.
  float temperatureAddition = 0;  ///< At the centre.
  int raysCount = 90;

  float delay = 3;                 ///< Seconds from arming to the blast.
  bool flash = false;              ///< It blinds.
  Ref<AudioSource> detonateSound;  ///< Plays while it is armed.
  ClipPtr explosionSound;
  const Template* explosionEffect = nullptr;
  const Template* explosionEffectUnderWater = nullptr;
  std::vector<const Template*> spawnOnExplosion;
  Ref<GranadeActivation> anim;

  bool IsArmed() const { return armed; }
  /// Arms it. Only the first time counts.
  void Active() override;
  void PullTrigger() override { Active(); }
  /// Sets it off in a moment, without a sign, as another blast does.
  void DelayedDetonate();
  /// Explodes now, and is gone.
  void Detonate(Vec2 position);
  /// Explodes now. The object stays, without its colliders.
  void ApplyDetonation(Vec2 position);
  /// Moves there, and applies the detonation three steps later.
  void ApplyDetonationWithMove(Vec2 position) { Start(MoveAndApply(position)); }

 private:
  void Update() override;

  void DetonateAfter(float seconds);
  Routine MoveAndApply(Vec2 position);
  void ShakeCamera() const;
  void ShowBlast(Vec2 position) const;
  void CastRay(Vec2 center, Vec2 direction) const;
  void Strike(const RayHit& hit, Vec2 center) const;

  bool armed = false;
};

}  // namespace kavit
