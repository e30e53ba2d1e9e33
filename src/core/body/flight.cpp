#include "core/body/flight.h"

#include "engine/physics/body.h"

namespace kavit {
namespace {

// Both before the multiplier.
constexpr float kMostLift = 20, kMostTorque = 100;

constexpr float kSteering = 1 / 600.0f;  ///< For each degree off course, times the squared speed.
constexpr float kDamping = 1 / 50.0f;    ///< For each degree a second of spin.
constexpr float kFadeSpeed = 0.5f;       ///< Below this the steering fades out.

}  // namespace

void Aerodynamic::Step() {
  auto* body = Get<Body>();
  if (!body || !body->IsAwake()) return;
  const Vec2 velocity = body->Velocity(), scale = Owner().LocalScale();
  const float lift = std::min(std::abs(Dot(velocity, Owner().Right())) * LengthSquared(velocity), kMostLift);
  body->AddForce(Owner().Up() * lift * muliplier * std::abs(scale.x * scale.y));
}

void FlyControl::Step() {
  auto* body = Get<Body>();
  if (!body || !body->IsAwake()) return;
  const Vec2 velocity = body->Velocity();
  const float nose = body->Rotation() + (Owner().LocalScale().x < 0 ? 180 : 0);
  const float turn =
      DeltaAngle(nose, AngleOf(velocity)) * LengthSquared(velocity) * kSteering - body->AngularVelocity() * kDamping;
  const float torque = turn * Clamp01(Length(velocity) / kFadeSpeed) * body->Mass() / 2;
  body->AddTorque(Clamp(torque, -kMostTorque, kMostTorque) * forceMultiplier);
}

}  // namespace kavit
