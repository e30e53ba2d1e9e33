#pragma once

#include "engine/physics/contacts.h"
#include "machines/weapons/guns/projectile.h"

namespace kavit {

class HumanController;

/// A projectile with a body and a trail. It ends in water, or on the first thing that is made of something.
class Bolt : public Projectile, public CollisionListener, public TriggerListener {
 public:
  float speed = 10;  ///< Units a second.
  const Template* HitEffectSpark = nullptr;

 protected:
  void OnStart() override;
  void Step() override;

  /// Its velocity for the coming step.
  virtual Vec2 Steer() = 0;
  virtual void Wound(HumanController& part, Vec2 point) const = 0;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
};

/// A bolt of light, which flies straight and burns.
class Laser final : public Bolt {
  Vec2 Steer() override { return Direction(angle) * speed; }
  void Wound(HumanController& part, Vec2 point) const override;
};

/// A homing bolt. It swings out to one side, and curves back to the point that it was aimed at.
class ProtoBullet final : public Bolt {
 public:
  float widestDrift = 1;  ///< Sideways, in units a second.

 private:
  void OnStart() override;
  Vec2 Steer() override;
  void Wound(HumanController& part, Vec2 point) const override;
  Vec2 FindTarget() const;

  Vec2 targetPosition{0};
  Vec2 lastDirection{0};
  float reversed = 0;  ///< Its own drift.
  bool stopGoToTarget = false;
};

}  // namespace kavit
