/*
 * Plays effects from copies that are made at the scene's start and reused. The storage picks a
 * copy by type, and its caller then plays, moves and stops it. A spray runs until it is stopped,
 * while an action raises its event and switches its object off by itself.
 */
#include "input/tools/effects/pooled_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"

namespace kavit {

void PooledEffectParticles::Play(Vec2 position) {
  // Cancels the delayed stop of the play before, which would otherwise clear this one in
  // mid-spray.
  StopImmediately();
  isPlaying = true;
  Move(position);
  if (auto* zone = Get<Collider>()) zone->SetEnabled(true);
  Owner().SetActive(true);
  Owner().Require<ParticleSystem>().Play();
  if (auto* sound = Get<AudioSource>()) sound->Play();
}

void PooledEffectParticles::Stop(bool immediately) {
  if (immediately) return StopImmediately();
  isPlaying = false;
  if (auto* zone = Get<Collider>()) zone->SetEnabled(false);
  if (auto* sound = Get<AudioSource>()) sound->Stop();
  Owner().Require<ParticleSystem>().Stop();
  delayedStop.Cancel();
  delayedStop = After(stopDelay, [this] { StopImmediately(); });
}

void PooledEffectParticles::StopImmediately() {
  isPlaying = false;
  delayedStop.Cancel();
  Owner().Require<ParticleSystem>().Clear();
  Owner().SetActive(false);
}

void ActionablePooledEffect::Play(Vec2 position) {
  // With it, the action can feel whether it is in water.
  constexpr float kFeelerRadius = 0.1f;
  if (!Get<Collider>()) Owner().Add<CircleCollider>(kFeelerRadius).SetTrigger(true);
  Owner().SetActive(true);
  EffectAction.Raise(position);
  // Ends the countdown of an earlier play, which would switch the object off too soon for this
  // one.
  StopRoutines();
  Start(StayForAMoment());
}

Routine ActionablePooledEffect::StayForAMoment() {
  constexpr int kFrames = 10;
  for (int frame = 0; frame < kFrames; ++frame) co_await NextFrame();
  Owner().SetActive(false);
}

void EffectsStorage::OnStart() {
  // A type whose size is 0 gets no entry at all, so the modulo in `GetPooledEffect` never divides
  // by zero.
  for (const EffectType* type : effectTypes)
    for (int i = 0; i < type->basePoolSize; ++i)
      effectPools[type].copies.push_back(
          Instantiate(type->pooledEffect, {.parent = &Owner(), .active = false}).Require<PooledEffect>());
}

PooledEffect* EffectsStorage::GetPooledEffect(const EffectType& type) {
  const auto found = effectPools.find(&type);
  if (found == effectPools.end()) return nullptr;
  Pool& pool = found->second;
  // Steps on before it picks: three copies come out as 1, 2, 0, 1.
  pool.last = (pool.last + 1) % pool.copies.size();
  return pool.copies[pool.last];
}

}  // namespace kavit
