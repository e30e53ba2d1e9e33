#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class AudioSource;
class Light2D;
class ParticleSystem;

/// A thing sizes only the particle system on the root of its fire. This keeps the rest of the fire in step with that.
class FireEffect final : public Component {
 public:
  /// Flames, smoke or embers, in multiples of the root's rate and size.
  struct Layer {
    Ref<ParticleSystem> particles;
    float rate = 1;
    float smallest = 1, largest = 1;
  };

  std::vector<Layer> layers;
  Ref<Light2D> light;
  Ref<AudioSource> crackle;
  float loudest = 0.2f;

 private:
  void OnStart() override;
  void Update() override;
  void Foresee(Phase phase, int depth) const override;

  Ref<ParticleSystem> root;  ///< The first on its object, which the thing sizes.
  float strength = 0;        ///< Follows the fire's size, so that light and sound swell and fade.
  /// The root's rate and size that the layers were last given: they seldom change, and a blaze is hundreds of fires.
  float followedRate = 0, followedSize = 0;
  bool followed = false;
};

}  // namespace kavit
