/*
 * Each switch turns a reading, such as a cap's distance or a handle's angle, into on or off and
 * passes it to Put, which sets the output.
 */
#include "machines/simple/switches.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"

namespace kavit {
namespace {

constexpr float kOffClickPitch = 0.8f;
// Of the push button, at scale 1.
constexpr float kSpringLength = 0.0148f, kPressedWithin = 0.02f;
constexpr float kLeverOnFrom = 180, kLeverOnTo = 350;  ///< Degrees.

}  // namespace

void Switch::Put(bool on) {
  activationInput = on ? 1 : 0;
  // The lamp doubles as the memory of the last state, so a switch that stays put does not click
  // again.
  if (indicator->ActiveSelf() == on) return;
  indicator->SetActive(on);
  clickSource->pitch = on ? 1 : kOffClickPitch;
  clickSource->Play();
}

void ButtonM::GetOutputData() {
  const Body* cap = MovingPart(joint);
  if (!cap) return;
  const float scale = Owner().LocalScale().y;
  joint->SetDistance(kSpringLength * scale);
  Put(Distance(Owner().Position(), cap->Owner().Position()) < kPressedWithin * scale);
}

void ButtonM::Update() { FallApartWithout(joint); }

void Lever::GetOutputData() {
  const Body* handle = MovingPart(joint);
  if (!handle) return;
  // Wrapped first, so a handle at -90 reads as 270 and is on, while one at -5 reads as 355 and is
  // off.
  const float angle = Repeat(handle->Owner().LocalAngle(), 360);
  Put(angle > kLeverOnFrom && angle < kLeverOnTo);
}

void Lever::Update() { FallApartWithout(joint); }

}  // namespace kavit
