#include "core/body/fire_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light_2d.h"

namespace kavit {
namespace {

constexpr float kStrengthPerSecond = 2;
constexpr float kSmallestLayerSize = 0.3f;

}  // namespace

void FireEffect::OnStart() {
  root = Get<ParticleSystem>();
  for (const Layer& layer : layers) layer.particles->ChangeSettings().shape = root->Settings().shape;
  // Fires that start together should not crackle in unison.
  if (crackle->clip) crackle->Play(Random::Range(0, crackle->clip->Length()));
}

void FireEffect::Foresee(Phase phase, int depth) const {
  if (phase != Phase::Update || depth != 0) return;
  // As far as the root's rate and size. A blaze is hundreds of fires, and would otherwise wait for each of these.
  constexpr int kRootLines = 8;
  root.Foresee(kRootLines);
  light.Foresee(2);
  crackle.Foresee(2);
}

void FireEffect::Update() {
  const float size = root->Settings().size.max;
  if (const float rate = root->Settings().rate; !followed || rate != followedRate || size != followedSize) {
    // Flames grow more slowly than the fire, or those of a small thing could not be seen.
    const float layerSize = std::max(std::sqrt(size), kSmallestLayerSize);
    for (const Layer& layer : layers) {
      layer.particles->SetRate(rate * layer.rate);
      layer.particles->SetSize({layerSize * layer.smallest, layerSize * layer.largest});
    }
    followed = true, followedRate = rate, followedSize = size;
  }
  strength = MoveTowards(strength, root->IsEmitting() ? size : 0, kStrengthPerSecond * Time::Delta());
  crackle->volume = strength * loudest;
  const float phase = float(Time::Now()) * 13 + Owner().Position().x * 7;
  // Small fires give little light, as a burning person is a dozen of them.
  light->intensity = 0.6f * strength * strength * (0.85f + 0.15f * std::sin(phase) * std::sin(phase * 0.37f));
}

}  // namespace kavit
