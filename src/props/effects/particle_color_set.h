#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kavit {

class ParticleSystem;

/// Tints the particle systems of an effect: write `color`, then call `Set`. Each keeps its own alpha.
class ParticleColorSet final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particleSystems;
  Color color;

  void Set();

 private:
  void OnCreate() override { Set(); }
};

/// Does both for an effect that has a `ParticleColorSet`, and nothing for any other.
void TintEffect(const Object& effect, Color color);

}  // namespace kavit
