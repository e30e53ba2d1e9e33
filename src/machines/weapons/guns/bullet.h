#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/interfaces.h"
#include "engine/audio/audio_clip.h"
#include "machines/weapons/guns/projectile.h"

namespace kavit {

class Collider;
class Tracer;
struct RayHit;

/// A bullet. It has no body: each step it casts one ray over the stretch that it flies. It pushes and hurts what it
/// enters, pays for each unit of that from its budget, and may glance off metal.
class Bullet final : public Projectile, public IBullet {
 public:
  float penetration = 10;       ///< 240 crosses one unit of flesh, and 3600 one of metal.
  float speed = 10;             ///< Units a step.
  float force = 2;              ///< The impulse on each body that it enters.
  float maxRicochetAngle = 45;  ///< The flatter the hit below this, the likelier it is to glance.

  // Hit effects, whose x axis is the way that the bullet flies.
  const Template* MetalSpark = nullptr;
  const Template* WoodGib = nullptr;
  const Template* HitSmoke = nullptr;        ///< Rubber.
  const Template* DefaultHit = nullptr;      ///< Chips, which are given the colours of what was hit.
  const Template* GroundHit = nullptr;       ///< Concrete too.
  const Template* WaterHit = nullptr;        ///< Upright.
  const Template* RicochetEffect = nullptr;  ///< Its y axis points away from the surface.
  Clips ricochetSounds;

  /// Roots whose weapons it passes through until its first ricochet: that of the gun that fired it.
  std::vector<Ref<Object>> gameObjectIngores;

 private:
  void OnStart() override;
  void Step() override;

  bool CanHit(const Collider& collider) const;
  bool Glances(const RayHit& hit) const;
  void Meet(std::span<const RayHit> hits);
  void Ricochet(const RayHit& hit);
  void Penetrate(std::span<const RayHit> hits);
  void Spend(const RayHit& hit, Vec2 exit);
  void Enter(const RayHit& hit);
  void SoundFleshHit(const RayHit& hit) const;
  void Leave(Collider& collider);
  void ImpactEffect(Collider& collider, Vec2 point, float direction, bool leaving) const;
  void ShowChips(const Collider& collider, Vec2 point, float direction) const;
  void MarkPath(Vec2 point) const;

  float thisPenetration = 0;  ///< What is left of the budget.
  Vec2 position{0};
  std::optional<Vec2> endedAt;
  std::vector<Ref<Collider>> hitColliders;  ///< Entered in the last step that had hits.
  Ref<Tracer> tracer;
};

}  // namespace kavit
