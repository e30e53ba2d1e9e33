#include "machines/simple/gyroscope.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"

namespace kavit {
namespace {

constexpr float kTorquePerDegree = 3;

}  // namespace

void Gyroscope::GetOutputData() {
  indicator->SetActive(IsOn());
  if (!IsOn()) return;
  const Vec2 scale = Owner().LocalScale();
  const float area = scale.x * scale.y, strength = area * area;
  const float spin = rigbody->AngularVelocity();
  rigbody->SetAngularVelocity(Sign(spin) * std::sqrt(std::abs(spin)) * strength);
  const float error = DeltaAngle(rigbody->Rotation(), inputData[Angle].value);
  rigbody->AddTorque(activationInput * error * kTorquePerDegree * strength);
}

void Gyro::Active() {
  toggle = !toggle;
  clickSource->Play();
}

void Gyro::OnCreate() { rb->SetCanSleep(false); }

void Gyro::Update() {
  if (rb) rb->SetRotationLocked(toggle);
  indicator->SetActive(toggle);
}

}  // namespace kavit
