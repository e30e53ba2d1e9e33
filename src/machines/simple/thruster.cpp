/*
 * While on, the thruster pushes its own body, drives an area effector with a share of the same
 * force and warms itself. The trigger callback separately heats and burns whatever stays in the
 * flame's collider, which is enabled only while the machine is on.
 */
#include "machines/simple/thruster.h"

#include "core/body/properties.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kDefaultForce = 600;
constexpr float kBlastShare = 1 / 15.0f;  ///< Of the thrust, on what is in the flame.
// For each step:
constexpr float kOwnHeating = 0.1f, kFlameHeating = 0.3f, kFlameDamage = 0.3f;

}  // namespace

void Thruster::AddInputData() {
  inputData.push_back({"force", kDefaultForce});
  localProperties = Get<Properties>();
}

void Thruster::GetOutputData() {
  // Flame and sound are set before the early return, so that switching off reaches them too.
  forceCollider->SetEnabled(IsOn());
  audioSource->SetPlaying(IsOn());
  if (!IsOn()) return thrustEffect->Stop();
  const Vec2 scale = Owner().LocalScale();
  // The area's absolute value keeps a mirrored thruster pushing forwards. At scale 1 and input 1,
  // the default 600 gives the flame 40.
  const float force = inputData[Force].value * activationInput * std::abs(scale.x * scale.y);
  if (auto* body = Get<Body>()) body->AddRelativeForce({0, force});
  effector->forceMagnitude = force * kBlastShare;
  localProperties->temperature += kOwnHeating;
  if (!thrustEffect->IsEmitting()) thrustEffect->Play();
}

void Thruster::OnTriggerStay(Collider& other, Collider& own) {
  if (&own != forceCollider) return;
  if (auto* bodyPart = other.Get<HumanController>()) return bodyPart->Burn(kFlameDamage);
  auto* thing = other.Get<Properties>();
  if (!thing) thing = other.Owner().Root().Get<Properties>();
  if (!thing) return;
  if (thing->canBurn) thing->Burn();
  thing->temperature += kFlameHeating;
}

}  // namespace kavit
