/*
 * Each step applies thrust, runs the spin up or down and passes it to the effectors and the
 * visible blades. The trigger callbacks separately cut what is in a blade's zone and throw sparks
 * from hard materials. On the kNoCollision layer the propeller still pulls and turns, but neither
 * cuts nor flings.
 */
#include "machines/simple/propeller.h"

#include "core/body/material_class.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

constexpr float kDefaultForce = 250;
// The spin is in degrees a step.
constexpr float kTopSpin = 5, kSpinUp = 0.1f, kSpinDown = 0.03f;
constexpr float kFlingPerSpin = 1000;
constexpr float kCutDamage = 100;  ///< For each step.
constexpr float kQuarterTurn = 90;
constexpr float kSparkLift = 0.01f;

bool StrikesSparks(const Collider& collider) {
  using enum MaterialClass;
  constexpr MaterialClass kHard[] = {Dishes, Metal, Glass, Concrete};
  return Contains(kHard, ClassOfMaterial(collider.MaterialName()));
}

}  // namespace

void Propeller::AddInputData() { inputData.insert(inputData.end(), {{"force", kDefaultForce}, {}}); }

void Propeller::GetOutputData() {
  const Vec2 scale = Owner().LocalScale();
  if (auto* body = Get<Body>(); body && IsOn())
    body->AddRelativeForce({inputData[Force].value * activationInput * scale.x * scale.y, 0});
  audioSource->SetPlaying(IsOn());
  indicator->SetActive(IsOn());

  float& spin = inputData[Spin].value;
  // Full spin takes about 50 steps to reach and about 167 to lose. The value lives in the input
  // slot, so it carries over from step to step.
  spin = Clamp(spin + (IsOn() ? kSpinUp : -kSpinDown), 0, kTopSpin);
  for (const Blade* blade : {&upBlade, &downBlade}) {
    // The zones follow the switch and not the spin, so blades that are running down do not cut.
    blade->zone->SetEnabled(IsOn());
    blade->effector->forceMagnitude = TouchesNothing() ? 0 : spin * kFlingPerSpin;
  }
  TurnBlades(spin);
}

void Propeller::TurnBlades(float degrees) {
  // The pairs are a quarter turn apart, so wrapping at 90 looks seamless: 88 plus 5 becomes 3, and
  // two pairs then stand at 3 and -87.
  bladeAngle = Repeat(bladeAngle + degrees, kQuarterTurn);
  for (float angle = bladeAngle; Object * pair : bladeContainer->Children()) {
    pair->tilt.x = angle;
    angle -= kQuarterTurn;
  }
}

void Propeller::OnTriggerStay(Collider& other, Collider& own) {
  if (!IsBladeMeeting(other, own) || TouchesNothing()) return;
  const Vec2 point = other.ClosestPoint(upBlade.zone->Owner().Position());
  if (auto* bodyPart = other.Get<HumanController>()) {
    bodyPart->Hit(point, kCutDamage);
  } else if (auto* breakable = other.Get<BreakableBase>()) {
    breakable->Hit(kCutDamage);
  }
  if (StrikesSparks(other)) Grind(point);
}

void Propeller::Grind(Vec2 point) {
  const Blade& blade = BladeNear(point);
  const Object& sweep = blade.zone->Owner();
  // Keeps only the contact's height along the sweep, and puts the sparks on its centre line, just
  // beyond that height.
  blade.sparks->Owner().SetPosition(sweep.TransformPoint({0, sweep.InverseTransformPoint(point).y + kSparkLift}));
  blade.sparks->Play();
  cutAudioSource->SetPlaying(true);
}

void Propeller::OnTriggerExit(Collider& other, Collider& own) {
  if (!IsBladeMeeting(other, own)) return;
  // Both sides, since what has left may have been flung across the shaft. One that still grinds starts again.
  upBlade.sparks->Stop();
  downBlade.sparks->Stop();
  cutAudioSource->Stop();
  if (!TouchesNothing()) cutShortAudioSource->PlayOneShot(Random::Pick(cutSounds));
}

bool Propeller::IsBladeMeeting(const Collider& other, const Collider& own) const {
  return !other.IsTrigger() && (&own == upBlade.zone || &own == downBlade.zone);
}

bool Propeller::TouchesNothing() const { return Owner().Layer() == layer::kNoCollision; }

Propeller::Blade& Propeller::BladeNear(Vec2 point) {
  // The test is in local space, so the sides stay right however the propeller is turned. A point
  // exactly on the shaft counts as down.
  return Owner().InverseTransformPoint(point).y > 0 ? upBlade : downBlade;
}

}  // namespace kavit
