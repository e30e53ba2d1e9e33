/*
 * Plays a pooled effect under a finger, while it is held or once it lifts, and leaves drags to the
 * camera. Execute starts a gesture when a touch begins; its routine calls Hold each frame, and a
 * lift cancels it and calls Lift, so derived commands choose their moment by overriding one of
 * those. `isCameraDrag`, once set, bars playing until the next Begin. Load must come before a
 * touch can play, as MayPlay needs the `pooledEffect` it fetches.
 */
#include "input/tools/effects/effect_commands.h"

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "input/tools/effects/pooled_effects.h"

namespace kavit {

EffectToolCommandBehaviour::EffectToolCommandBehaviour(EffectsStorage& storage, const EffectType& type)
    : effectsStorage(storage), effectType(type) {}

void EffectToolCommandBehaviour::Load() { pooledEffect = effectsStorage->GetPooledEffect(effectType); }

void EffectToolCommandBehaviour::Unload() {
  // Cancelled first, since another Hold could start the effect again.
  gesture.Cancel();
  StopEffect();
}

void EffectToolCommandBehaviour::Execute(const ToolTouch& touch) {
  if (touch.phase == TouchPhase::Began) return Begin(touch);
  const bool isLifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  // A lift counts only for the finger being followed, and only while its routine still runs.
  if (!isLifted || touch.fingerId != fingerId || !gesture.Running()) return;
  gesture.Cancel();
  position = touch.position;
  Lift();
}

void EffectToolCommandBehaviour::Begin(const ToolTouch& touch) {
  if (Service<Input>().TouchCount() > 1) return StopEffect();
  fingerId = touch.fingerId;
  downAt = Time::Now();
  position = watchedPosition = touch.position;
  deltaLength = 0;
  GameController::Instance().isMoveCamera = isCameraDrag = false;
  gesture.Cancel();
  gesture = Start(FollowFinger());
}

/// The background tells of no finger that rests, so the touch itself is read.
Routine EffectToolCommandBehaviour::FollowFinger() {
  for (;;) {
    co_await NextFrame();
    const std::span touches = Service<Input>().Touches();
    const auto finger = std::ranges::find(touches, fingerId, &Touch::id);
    if (finger == touches.end()) break;
    position = finger->position;
    Hold();
  }
  StopEffect();
}

void EffectToolCommandBehaviour::WatchForDrag() {
  GameController& game = GameController::Instance();
  // The squares of the steps are added, so steps of 3 and 4 give 25 and not 49, and slow drift
  // adds little.
  deltaLength += LengthSquared(position - std::exchange(watchedPosition, position));
  if (deltaLength > game.deltaInputForCameraMove) game.isMoveCamera = isCameraDrag = true;
}

bool EffectToolCommandBehaviour::MayPlay() const {
  return pooledEffect && !isCameraDrag && Service<Input>().TouchCount() == 1;
}

Vec2 EffectToolCommandBehaviour::WorldPoint() const {
  return GlobalSetting::Instance().mainCamera->ScreenToWorld(position);
}

void EffectToolCommandBehaviour::StopEffect(bool immediately) {
  if (pooledEffect && pooledEffect->IsPlaying()) pooledEffect->Stop(immediately);
}

void PlayEffectToolCommandBehaviour::Hold() {
  // Movement can become a camera drag only in this first span; after it, the finger carries the
  // effect along.
  if (SecondsDown() < GameController::Instance().timeDeltaInputForCameraMove) return WatchForDrag();
  if (!MayPlay()) return;
  ChooseEffect();
  if (pooledEffect->IsPlaying()) {
    pooledEffect->Move(WorldPoint());
  } else {
    pooledEffect->Play(WorldPoint());
  }
}

void PlayOnEndPhaseEffectToolCommandBehaviour::Lift() {
  // Counts the movement since the last frame, which may be what makes this a drag.
  WatchForDrag();
  if (MayPlay() && !pooledEffect->IsPlaying()) pooledEffect->Play(WorldPoint());
}

PlayComplexParticlesEffectToolCommandBehaviour::PlayComplexParticlesEffectToolCommandBehaviour(
    EffectsStorage& storage, const EffectType& overBackground, std::vector<EffectTypeForTag> effectTypesForTags)
    : PlayEffectToolCommandBehaviour(storage, overBackground), effectTypesForTags(std::move(effectTypesForTags)) {}

void PlayComplexParticlesEffectToolCommandBehaviour::Load() {
  PlayEffectToolCommandBehaviour::Load();
  defaultEffect = pooledEffect;
  // Kept in the order of `effectTypesForTags`, as ChooseEffect uses one index for both; clearing
  // keeps a second Load from appending duplicates.
  effectsForTags.clear();
  for (const EffectTypeForTag& entry : effectTypesForTags)
    effectsForTags.push_back(effectsStorage->GetPooledEffect(*entry.effectType));
}

void PlayComplexParticlesEffectToolCommandBehaviour::Unload() {
  StopEffect(true);
  PlayEffectToolCommandBehaviour::Unload();
}

void PlayComplexParticlesEffectToolCommandBehaviour::ChooseEffect() {
  PooledEffect* chosen = nullptr;
  for (const Collider* below : Service<Physics>().OverlapPoint(WorldPoint())) {
    const auto entry = std::ranges::find(effectTypesForTags, below->Owner().tag, &EffectTypeForTag::tag);
    if (entry == effectTypesForTags.end()) continue;
    PooledEffect* effect = effectsForTags[entry - effectTypesForTags.begin()];
    // Where several tagged colliders overlap, the current effect stays if one of them calls for
    // it; otherwise the first match wins.
    if (pooledEffect == effect) return;
    if (!chosen) chosen = effect;
  }
  if (!chosen) chosen = defaultEffect;
  if (pooledEffect == chosen) return;
  // Has to precede the assignment, since StopEffect acts on `pooledEffect`.
  StopEffect(true);
  pooledEffect = chosen;
}

}  // namespace kavit
