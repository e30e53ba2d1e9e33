#include "props/water/fluid_renderer.h"

namespace kavit {
namespace {

constexpr float kRighting = 0.01f, kDamping = 0.15f;  ///< Both times the fluidity.
constexpr float kSwingPerJolt = 15;

}  // namespace

void FluidRenderer::Step() {
  const Vec2 velocity = Owner().Position() - lastPosition;
  const bool leanedLeft = tilt >= 0;
  swing = Clamp(swing - Sign(tilt) * kRighting * fluidity, -fluidity, fluidity);
  swing -= kSwingPerJolt * (velocity.x - lastVelocity.x);
  tilt = WrapAngle(tilt + swing);
  if (leanedLeft && tilt < 0) swing -= kDamping * fluidity * swing;
  lastPosition = Owner().Position();
  lastVelocity = velocity;
}

/// In every frame, so that it also lies level in a container that is turned during a pause.
void FluidRenderer::LateUpdate() {
  liquidTransform->SetPose(Owner().Position() + Vec2(0, Lerp(fullness, -0.3f, 0.3f)), tilt);
}

}  // namespace kavit
