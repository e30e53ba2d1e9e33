/*
 * Swaps the object for a water effect, once it is warmer than 50 or touches water.
 */
#include "props/water/snow_melt.h"

#include "core/body/properties.h"
#include "engine/scene/template.h"
#include "props/effects/particle_helpers.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kMeltsAbove = 50;

}  // namespace

void SnowMelt::Update() {
  if (Owner().Require<Properties>().temperature <= kMeltsAbove) return;
  // The children must be let go before `Melt` destroys their parent. Melting in water skips this.
  ReleaseChildren(Owner());
  Melt();
}

void SnowMelt::OnTriggerEnter(Collider& other, Collider& own) {
  if (IsInWater(own, other)) Melt();
}

void SnowMelt::Melt() {
  Instantiate(*waterEffect, {.position = Owner().Position()});
  Owner().Destroy();
}

}  // namespace kavit
