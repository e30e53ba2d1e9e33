/*
 * Gyroscope steers its body towards an angle by damping and torque, whereas Gyro simply locks the
 * rotation.
 */
#include "machines/simple/gyroscope.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"

namespace kavit {
namespace {

constexpr float kTorquePerDegree = 3;

}  // namespace

void Gyroscope::GetOutputData() {
  indicator->SetActive(IsOn());
  auto* body = Get<Body>();
  if (!body || !IsOn()) return;
  const Vec2 scale = Owner().LocalScale();
  const float area = scale.x * scale.y, strength = area * area;
  const float spin = body->AngularVelocity();
  // At scale 1 a spin of 100 drops to 10 before the torque is added. Strength is the area squared,
  // so doubling both sides gives 16.
  body->SetAngularVelocity(Sign(spin) * std::sqrt(std::abs(spin)) * strength);
  const float error = DeltaAngle(body->Rotation(), inputData[Angle].value);
  body->AddTorque(activationInput * error * kTorquePerDegree * strength);
}

void Gyro::Active() {
  toggle = !toggle;
  clickSource->Play();
}

void Gyro::OnCreate() { Owner().Require<Body>().SetCanSleep(false); }

void Gyro::Update() {
  if (auto* body = Get<Body>()) body->SetRotationLocked(toggle);
  indicator->SetActive(toggle);
}

}  // namespace kavit
