/*
 * Drives a lit rocket: heat or a message lights it, each step burns fuel and pushes, and the first
 * step without fuel arms the detonator.
 */
#include "machines/explosives/firework.h"

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "machines/explosives/detonator.h"

namespace kavit {
namespace {

constexpr float kFullThrust = 25;
constexpr float kSpoolUp = 0.05f;  ///< The share of the way to full thrust that one step takes.

}  // namespace

void Firework::OnCreate() {
  detonator = Owner().Require<Detonator>();
  properties = Owner().Require<Properties>();
}

void Firework::Update() {
  if (properties->temperature >= activationTemperature) Activate();
}

void Firework::Activate() {
  // The detonator's arming sends this message back here, which would otherwise start the stopped
  // fuse again.
  if (std::exchange(isOn, true)) return;
  if (!effects.empty()) detonator->explosionEffect = Random::Pick(effects);
  if (fuse) fuse->Play();
  if (fuseParticle) fuseParticle->Play();
}

void Firework::Step() {
  if (!isOn) return;
  if (fuel > 0) {
    // Thrust climbs from 0 to 1.25, then 2.44, and nears 25 ever more slowly.
    thrust = Lerp(thrust, kFullThrust, kSpoolUp);
    fuel -= Time::kStep;
    if (properties->rb) properties->rb->AddRelativeForce({0, thrust});
    return;
  }
  if (fuse) fuse->Stop();
  if (fuseParticle) fuseParticle->Stop();
  // Repeated in later steps, which the detonator ignores once it is armed.
  detonator->Active();
}

}  // namespace kavit
