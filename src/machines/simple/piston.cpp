/*
 * The joint's distance holds the piston's position, and each step moves it towards one end of its
 * range.
 */
#include "machines/simple/piston.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace kavit {
namespace {

constexpr float kTravelPerStep = 0.01f;  ///< At speed 1 and scale 1.

}  // namespace

void Piston::GetOutputData() {
  Body* ram = MovingPart(distJoint);
  if (!ram) return;
  indicator->SetActive(IsOn());
  const float scale = Owner().LocalScale().y;
  const float travel = inputData[Speed].value * kTravelPerStep * scale;
  const float lastDist = distJoint->Distance();
  // At speed 1 and scale 1, going from 0.02 to 0.26 takes 24 steps. At either end the clamp
  // returns the old length, which silences the sound.
  const float length = Clamp(lastDist + (IsOn() ? travel : -travel), startDist * scale, maxDist * scale);
  distJoint->SetDistance(length);

  const bool moving = length != lastDist;
  audioSource->SetPlaying(moving);
  if (moving) ram->AddForce({Random::Range(-1, 1), Random::Range(-1, 1)});
}

void Piston::Update() { FallApartWithout(distJoint); }

}  // namespace kavit
