#pragma once

#include <string_view>
#include <vector>

#include "engine/time/actor.h"
#include "input/tools/tool.h"

namespace kavit {

class EffectsStorage;
class PooledEffect;
struct EffectType;

/// Plays an effect under one finger, unless the finger moves off so briskly that it means to drag the view. It says
/// which through `GameController::isMoveCamera`.
class EffectToolCommandBehaviour : public IToolCommandBehaviour, public Actor {
 public:
  EffectToolCommandBehaviour(EffectsStorage& storage, const EffectType& type);

  void Load() override;
  void Execute(const ToolTouch& touch) final;
  void Unload() override;

 protected:
  /// Each frame while the finger is down.
  virtual void Hold() = 0;
  virtual void Lift() = 0;

  /// Adds up the finger's travel; too much makes the gesture a drag.
  void WatchForDrag();
  /// The gesture is no drag, and no other finger is down.
  bool MayPlay() const;
  float SecondsDown() const { return float(Time::Now() - downAt); }
  Vec2 WorldPoint() const;
  void StopEffect(bool immediately = false);

  Ref<EffectsStorage> effectsStorage;
  Ref<PooledEffect> pooledEffect;

 private:
  void Begin(const ToolTouch& touch);
  Routine FollowFinger();

  const EffectType& effectType;
  Job gesture;
  int fingerId = 0;
  double downAt = 0;
  Vec2 position{0}, watchedPosition{0};  ///< Screen pixels.
  float deltaLength = 0;
  bool isCameraDrag = false;
};

/// A spray, which starts once the finger has rested for a moment and then follows it.
class PlayEffectToolCommandBehaviour : public EffectToolCommandBehaviour {
 public:
  using EffectToolCommandBehaviour::EffectToolCommandBehaviour;

 private:
  void Hold() final;
  void Lift() final { StopEffect(); }
  /// May change `pooledEffect`, before it is played or moved.
  virtual void ChooseEffect() {}
};

/// Plays its effect once, where the finger is lifted.
class PlayOnEndPhaseEffectToolCommandBehaviour final : public EffectToolCommandBehaviour {
 public:
  using EffectToolCommandBehaviour::EffectToolCommandBehaviour;

 private:
  void Hold() override { WatchForDrag(); }
  void Lift() override;
};

struct EffectTypeForTag {
  const EffectType* effectType;
  std::string_view tag;
};

/// A spray that turns into another over something with a certain tag, and back again over the bare background.
class PlayComplexParticlesEffectToolCommandBehaviour final : public PlayEffectToolCommandBehaviour {
 public:
  PlayComplexParticlesEffectToolCommandBehaviour(EffectsStorage& storage, const EffectType& overBackground,
                                                 std::vector<EffectTypeForTag> effectTypesForTags);

  void Load() override;
  void Unload() override;

 private:
  void ChooseEffect() override;

  std::vector<EffectTypeForTag> effectTypesForTags;
  std::vector<Ref<PooledEffect>> effectsForTags;
  Ref<PooledEffect> defaultEffect;
};

}  // namespace kavit
