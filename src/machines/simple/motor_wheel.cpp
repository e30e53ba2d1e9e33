/*
 * While on, the wheel gets torque up to a top speed and the joint's friction is zero; while off,
 * that friction is the brake.
 */
#include "machines/simple/motor_wheel.h"

#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace kavit {
namespace {

constexpr float kDefaultTopSpeed = 5000, kDefaultTorque = 50, kClockwise = -1;
constexpr float kBrakeTorque = 10;

}  // namespace

void MotorWheel::AddInputData() {
  // The order must match the Input enum, which indexes these from 1.
  inputData.insert(inputData.end(),
                   {{"max torque", kDefaultTopSpeed}, {.value = kDefaultTorque}, {.value = kClockwise}, {.value = 1}});
}

void MotorWheel::GetOutputData() {
  Body* wheel = MovingPart(frictionJoint);
  if (!wheel) return;
  indicator->SetActive(IsOn());
  frictionJoint->SetMaxTorque(IsOn() ? 0 : inputData[Brake].value * kBrakeTorque);
  if (!IsOn()) return;
  const float way = Owner().Facing() * (inputData[Direction].value > 0 ? 1.0f : -1.0f);
  // A wheel turning the wrong way gives a negative product, so it is driven until it reaches the
  // limit the right way round.
  if (way * wheel->AngularVelocity() < inputData[TopSpeed].value) wheel->AddTorque(way * inputData[Torque].value);
}

void MotorWheel::Update() { FallApartWithout(frictionJoint); }

}  // namespace kavit
