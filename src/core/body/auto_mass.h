#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Gives the body the mass of its colliders: their areas times the densities of their materials.
class AutoMass final : public Component {
 public:
  float massAddition = 0;  ///< Added on top, whatever the scale.
  float mass = 0;          ///< The last sum of area times density, at scale 1.

  /// Runs when the object starts. Call it again after a resize.
  void CalculateMass();

 private:
  void OnStart() override { CalculateMass(); }
};

}  // namespace kavit
