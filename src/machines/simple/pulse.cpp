/*
 * Being on and being activated both lead to Shoot, where one countdown limits the rate of fire.
 */
#include "machines/simple/pulse.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

namespace kavit {
namespace {

constexpr int kChargingSteps = 100;

}  // namespace

void Pulse::Step() {
  // Shooting before the countdown makes the firing step count as charging, so a pulse left on
  // fires every 100 steps.
  if (IsOn()) Shoot();
  ticker = std::max(ticker - 1, 0);
  indicator->SetActive(ticker == 0);
}

void Pulse::Shoot() {
  if (ticker > 0) return;
  ticker = kChargingSteps;
  const Vec2 muzzle = pulseTransform->Position();
  Instantiate(*pulseEffect, {.position = muzzle, .angle = pulseTransform->Angle(), .scale = Owner().LocalScale()});
  if (shootSource) shootSource->PlayOneShot(shootSource->clip);
  ApplyRecoil(*pulseTransform);
}

}  // namespace kavit
