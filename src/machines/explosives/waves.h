#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// What spreads from a very large blast. Each scales its own object, and goes once its force has run out.

namespace kavit {

class PointEffector;
class SpriteRenderer;

/// A ring that pushes everything inside it outwards, and fades as it grows.
class ExplosionWave final : public Component {
 public:
  float force = 200;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<PointEffector> effector;

 private:
  void OnCreate() override;
  void Step() override;
};

/// A flat sheet of fire that races out to both sides, and breaks, wounds or chars what it reaches.
class DirectExplosionWave final : public Component, public TriggerListener {
 public:
  float force = 200;
  Ref<PointEffector> effector;

 private:
  void OnCreate() override;
  void Step() override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
};

}  // namespace kavit
