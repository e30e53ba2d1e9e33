#pragma once

#include <string>

#include "engine/particles/particle_system.h"

namespace kavit {

/// Makes the particles of its object act on what they hit. Their `collision.report` must be on.
class ParticleEffect final : public Component, public IParticleCollisionListener {
 public:
  /// "Ignite", "Freezer", "Extinguish" and "Push" act once a frame on each thing that is hit. Any other name goes to
  /// `SendEffect`, once for each particle.
  std::string effectName;

  void OnParticleCollision(Object& other, std::span<const ParticleHit> hits) override;
};

}  // namespace kavit
