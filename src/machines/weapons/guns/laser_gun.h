#pragma once

#include <vector>

#include "core/interfaces.h"
#include "machines/weapons/triggered_weapon.h"

namespace kavit {

class AudioSource;
class LineRenderer;
class ParticleSystem;
struct RayHit;

/// The spot where a beam lands: a dot and sparks, or steam on water and ice.
class LaserEffect final : public Component {
 public:
  enum class State { Default, Steam };

  Ref<ParticleSystem> steamEffect, defaultParticleEffect, defaultDotEffect;
  State currentState = State::Default;  ///< What the next three act on.

  void SetColor(Color color);
  void SetScale(float scale);
  void PlayEffect();
  void StopEffect();
};

/// A steady beam, which bounces off what shines, bends in water, and heats each thing by the light that it loses there.
class LaserGun final : public TriggeredWeapon, public ISplashListner {
 public:
  Ref<AudioSource> shootSound;
  const Template* rayTemplate = nullptr;  ///< A `LineRenderer`, in the beam's colour.
  const Template* laserEffectTemplate = nullptr;
  Ref<Object> rayStartPosition;
  int maxReflectionCount = 20;  ///< The most segments.
  float maxLaserDistance = 500;
  float circleCastRadius = 0.02f;
  float stepSize = 0.15f;                  ///< How far past a hit the next segment begins to look.
  float heatingIntensity = 800;            ///< Degrees a second, for the whole beam.
  float reflectionIndexUnderWater = 1.2f;  ///< The ratio of refraction on the way out of water,
  float reflectionIndexInAir = 0.75f;      ///< and on the way in.

  void OnWaterUp() override { laserUnderWater = false; }
  void OnWaterDown() override { laserUnderWater = true; }

 private:
  /// Made when the beam first has that many, and used again from then on.
  struct Segment {
    Ref<LineRenderer> ray;
    Ref<LaserEffect> effect;
  };
  struct Beam;

  void OnDisable() override { HideSegmentsFrom(0); }
  void OnDestroy() override;
  void LateUpdate() override;

  bool MayFire();
  void Hum();
  void PerformRayCasting();
  const Segment& SegmentAt(int index);
  void HideSegmentsFrom(int index);
  void Strike(Beam& beam, const RayHit& hit, LaserEffect& effect) const;
  void Deflect(Beam& beam, const RayHit& hit) const;

  std::vector<Segment> segments;
  int shownSegments = 0;
  float afterPauseDelay = 0;
  float ticker = 0;  ///< Seconds until the next copy of the sound.
  bool laserUnderWater = false;
};

}  // namespace kavit
