/*
 * Gives the syringe's effect to what it pierces: a spray is loaded with it, and a body part
 * receives it at `hitPos`. Particles and sound follow once if either of them took it.
 */
#include "people/medical/syringe.h"

#include "core/messages.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "machines/simple/spray.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kSprayAlpha = 43 / 255.0f;

}  // namespace

void Syringe::OnPierce(Collider& other, std::span<const ContactPoint> contacts) {
  bool dosed = FillWaterGun(other.Owner());
  // Each contact tries a dose of its own, and `Inject` asks every time whether the part is already
  // on an effect.
  for (size_t i = 0; i < contacts.size(); ++i) dosed |= Inject(other.Owner());
  if (!dosed) return;
  if (doseParticles) doseParticles->Play();
  if (doseSource) doseSource->Play();
}

bool Syringe::Inject(const Object& target) const {
  const auto* part = target.Get<HumanController>();
  // A part put away in the same step as the touch has nobody to answer: that is no missing receiver.
  if (!part || !part->Running() || part->IsOnEffect()) return false;
  const bool received = SendEffect(target, effectName, target.InverseTransformPoint(hitPos->Position()));
  if (!received) Log::Error("{} cannot take the effect {}", target.name, effectName);
  return received;
}

bool Syringe::FillWaterGun(const Object& target) const {
  auto* spray = target.Get<Spray>();
  if (!spray) return false;
  spray->effectName = effectName;
  // The fluid's own transparency counts too: an alpha of 0.5 gives a spray of about 0.084.
  spray->effectColor = fluidRenderer->color.WithAlpha(fluidRenderer->color.a * kSprayAlpha);
  spray->SetColor();
  spray->SetEffect();
  return true;
}

}  // namespace kavit
