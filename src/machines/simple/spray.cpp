/*
 * Update keeps one jet at the nozzle, plays or stops it with the switch, and replaces it when the
 * nozzle passes into or out of water. The colour and effect name are stored here, so that each new
 * jet can be given them.
 */
#include "machines/simple/spray.h"

#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "props/effects/particle_color_set.h"
#include "props/effects/particle_effect.h"

namespace kavit {

void Spray::SetColor() {
  const auto [r, g, b, a] = effectColor;
  // Alpha counts too, so opaque black still tints; only a colour with all four parts near zero is
  // passed over.
  if (thisEffect && r * r + g * g + b * b + a * a >= 1e-10f) TintEffect(thisEffect->Owner(), effectColor);
}

void Spray::SetEffect() {
  if (auto* effect = thisEffect ? thisEffect->Get<ParticleEffect>() : nullptr) effect->effectName = effectName;
}

void Spray::Update() {
  // The exchange stores the new state as it compares, so each switch sounds once.
  if (std::exchange(isShootingLate, IsOn()) != IsOn()) SoundSwitching();
  if (!IsOn()) {
    if (thisEffect) thisEffect->Stop();
    return;
  }
  const Template* wanted = underWaterSprayEffect && IsUnderWater() ? underWaterSprayEffect : sprayEffect;
  // Comparing templates keeps the same jet from frame to frame until the wanted one differs.
  if (!thisEffect || thisEffect->Owner().Source() != wanted) SpawnEffect(*wanted);
  thisEffect->Play();
}

void Spray::SoundSwitching() {
  loopSource->SetPlaying(IsOn());
  AudioSource& source = IsOn() ? *startSource : *stopSource;
  source.PlayOneShot(source.clip);
}

void Spray::SpawnEffect(const Template& effect) {
  if (thisEffect) thisEffect->Owner().Destroy();
  thisEffect = Instantiate(effect, {.parent = sprayTransform}).Require<ParticleSystem>();
  SetColor();
  SetEffect();
}

// Asked at the nozzle, so that it holds for a pinned gun too, which raises no splash.
bool Spray::IsUnderWater() const {
  return Service<Physics>().ColliderAt(sprayTransform->Position(), LayerMask::Of({layer::kWater}));
}

}  // namespace kavit
