#pragma once

#include <map>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// An effect that is made once, and then played wherever a tool wants it. It is inactive between plays.
class PooledEffect : public Component {
 public:
  bool IsPlaying() const { return isPlaying; }
  virtual void Play(Vec2 position) = 0;
  virtual void Stop(bool /*immediately*/) {}
  void Move(Vec2 position) { Owner().SetPosition(position); }

 protected:
  bool isPlaying = false;
};

/// A spray: the particles of its object, and the trigger and the sound beside them.
class PooledEffectParticles final : public PooledEffect {
 public:
  float stopDelay = 0.2f;  ///< Seconds for which the particles in the air outlast a gentle stop.

  void Play(Vec2 position) override;
  /// Either way, it acts on nothing from here on.
  void Stop(bool immediately) override;

 private:
  void StopImmediately();

  Job delayedStop;
};

/// Something that happens once at a point. It never counts as playing.
class ActionablePooledEffect final : public PooledEffect {
 public:
  Event<Vec2> EffectAction;

  void Play(Vec2 position) override;

 private:
  Routine StayForAMoment();
};

/// A kind of effect. Kinds are told apart by identity.
struct EffectType {
  const Template& pooledEffect;  ///< Its root has a `PooledEffect`.
  int basePoolSize = 1;
};

/// Makes every copy of the tools' effects when the scene starts, and hands them out in turn.
class EffectsStorage final : public Component {
 public:
  std::vector<const EffectType*> effectTypes;

  /// Null for a type without a pool. The copy may still be playing.
  PooledEffect* GetPooledEffect(const EffectType& type);

 private:
  struct Pool {
    std::vector<Ref<PooledEffect>> copies;
    size_t last = 0;
  };

  void OnStart() override;

  std::map<const EffectType*, Pool> effectPools;
};

}  // namespace kavit
