#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

// Small components that sit beside a `ParticleSystem`.

namespace kavit {

class ParticleSystem;

/// Restarts the layers of a pooled effect each time that it is taken from its pool.
class ParticleSystemHelper final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> childPS;
  std::vector<Ref<ParticleSystem>> subEmmiters;

  /// Stops the sub-emitters, or without any its own system.
  void StopParticleSystems();

 private:
  void OnEnable() override;
};

/// Keeps a lone particle, such as a flash, turned as its object is.
class ParticleLocalRotation final : public Component {
  void Update() override;
};

/// Gives each system one of its looks, and then plays the effect.
class ParticleRandomizer final : public Component {
 public:
  struct Particle {
    Ref<ParticleSystem> particleSystem;
    std::vector<MaterialPtr> materials;
  };

  std::vector<Particle> particles;

 private:
  void OnCreate() override;
};

/// Fans sparks out: each keeps an angle of its own, clockwise from the root's upward axis.
class SparkRandomize final : public Component {
 public:
  float min = 0, max = 0;  ///< Degrees.

 private:
  void Update() override;

  std::vector<float> angles;
};

/// Blackens and fades its object's sprite in about a second, and then removes the object. Its children stay.
class Desintegrate final : public Component {
  void Update() override;
};

/// Hands the object's children to its parent, so that they outlive it.
void ReleaseChildren(Object& object);

}  // namespace kavit
