/*
 * Holds small components that restart, stop, turn or restyle particle systems, and one that fades
 * a sprite away. Those that turn particles write to the live particles on each update, so the
 * simulation's own rotation does not last.
 */
#include "props/effects/particle_helpers.h"

#include "core/tags.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace kavit {

void ParticleSystemHelper::OnEnable() {
  for (ParticleSystem* system : childPS) {
    if (!system) continue;
    system->Owner().SetActive(true);
    // Particles left from the previous use are cleared before playing, or they would show up in
    // the new one.
    system->Clear();
    system->Play();
  }
}

void ParticleSystemHelper::StopParticleSystems() {
  if (subEmmiters.empty()) Owner().Require<ParticleSystem>().Stop();
  for (ParticleSystem* system : subEmmiters)
    if (system) system->Stop();
}

void ParticleLocalRotation::Update() {
  const std::span particles = Owner().Require<ParticleSystem>().Particles();
  if (!particles.empty()) particles.front().rotation = Owner().Angle();
}

void ParticleRandomizer::OnCreate() {
  for (const Particle& particle : particles) particle.particleSystem->material = Random::Pick(particle.materials);
  Owner().Require<ParticleSystem>().Play();
}

void SparkRandomize::Update() {
  const std::span particles = Owner().Require<ParticleSystem>().Particles();
  while (angles.size() < particles.size()) angles.push_back(Random::Range(min, max));
  // Angles belong to an index in the particle list and are kept once drawn. With the root at 0
  // degrees and a kept angle of 30, the particle is turned to 60.
  for (size_t i = 0; i < particles.size(); ++i) particles[i].rotation = Owner().Root().Angle() + 90 - angles[i];
}

void Desintegrate::Update() {
  constexpr Color kLossPerSecond{1, 1, 1, 0.9f};
  auto* renderer = Get<SpriteRenderer>();
  if (!renderer) return Remove();
  // Alpha falls by 0.9 a second, so an opaque sprite lasts about 1.1 seconds, while its colour is
  // black after one at the latest.
  if (renderer->color.a > 0) {
    const Color faded = renderer->color - kLossPerSecond * Time::Delta();
    renderer->color = {Clamp01(faded.r), Clamp01(faded.g), Clamp01(faded.b), Clamp01(faded.a)};
    return;
  }
  Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) {
    if (system.Owner().tag == tag::kParticle) system.Stop();
  });
  // The children must leave before the object is destroyed, or they would go with it.
  ReleaseChildren(Owner());
  Owner().Destroy();
}

void ReleaseChildren(Object& object) {
  // Walks a copy of the list, since `SetParent` changes the original.
  for (Object* child : std::vector(object.Children())) child->SetParent(object.Parent());
}

}  // namespace kavit
