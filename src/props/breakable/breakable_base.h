#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/color.h"
#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class Body;
class Properties;
struct BreakableSaveData;

/// A thing that breaks when it has taken enough damage, is knocked hard enough or has burnt through.
class BreakableBase : public Component, public CollisionListener {
 public:
  float health = 50;              ///< What it starts with is its full health.
  float breakForce = 50;          ///< A knock at more than this speed breaks it.
  bool useBreakExplosion = true;  ///< Damage makes it burst apart.
  bool paintOnBreak = false;      ///< It leaves a stain on what is near.
  Color paintColor = kClear;      ///< Of that stain, and of an effect that can be tinted.
  bool useTextureColor = true;    ///< The effect's particles come from its own picture.
  const Template* onDestroyEffect = nullptr;
  const Template* onDestroyEffectUnderWater = nullptr;
  Clips breakSounds;

  /// Either may be raised more than once for one break.
  Event<> OnStartBroke, OnBroken;
  Event<> OnReinitHealth;

  bool IsBroken() const { return isBroken; }
  bool IsBreakable() const { return breakable; }
  void SetBreakable(bool value) { breakable = value; }
  /// Breakable again, at full health. What is broken stays so.
  void MakeBreakable();
  void InitSaveData(const BreakableSaveData& data);

  void Hit(float damage);
  /// Breaks it whatever its health.
  virtual void BreakByForce(bool withExplosion) = 0;

 protected:
  /// A kind that overrides this calls it too.
  void OnCreate() override;
  void Update() override;

  virtual void Break(bool withExplosion) = 0;
  /// True raises `OnBroken`.
  void SetBroken(bool value);
  /// Raises both events.
  void AnnounceBreak();
  void PlayBreakSound() const;
  void PlayBreakEffect() const;
  void PaintCloseObjects() const;
  /// Nudges a body away from the origin of its parent.
  static void ApplyExplosionForce(Body& body);

  Ref<Properties> properties;

 private:
  void OnCollisionEnter(const Collision& collision) override;
  bool MayBreak() const { return breakable && !isBroken; }

  float maxHealth = 0;
  bool breakable = true;
  bool isBroken = false;
};

}  // namespace kavit
