#include "mods/editor/effect_select.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

constexpr float kReplaySeconds = 0.5f;

}  // namespace

void EffectSelect::Update() {
  ticker -= Time::Delta();
  if (ticker > 0 || !Chosen()) return;
  // The last one is left to end by itself: its smoke, or its shell on the floor, may linger long after the show.
  const Object& effect = Instantiate(*Chosen(), {.parent = effectTransform, .position = effectTransform->Position()});
  TintEffect(effect, color);
  if (auto* particles = effect.Get<ParticleSystem>()) particles->Play();
  ticker = kReplaySeconds;
}

void EffectSelect::ChangeEffect(int newIndex) {
  index = newIndex % int(effects.size());
  effectTransform->DestroyChildren();
  ticker = 0;
}

}  // namespace kavit
