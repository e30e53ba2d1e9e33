#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Keeps the liquid in a container level, and lets it slosh when the container is jolted.
class FluidRenderer final : public Component {
 public:
  Ref<Object> liquidTransform;
  float fullness = 0.5f;  ///< Raises the liquid. At 0.13 it lies at the container's origin.
  float fluidity = 3;     ///< The most that it swings, in degrees a step.

 private:
  void OnStart() override { lastPosition = Owner().Position(); }
  void Step() override;
  void LateUpdate() override;

  Vec2 lastPosition{0}, lastVelocity{0};  ///< The velocity is in units a step.
  float tilt = 0;                         ///< Degrees, in the world.
  float swing = 0;                        ///< Degrees a step.
};

}  // namespace kavit
