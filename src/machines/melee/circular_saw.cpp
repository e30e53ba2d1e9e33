/*
 * Each step turns the disc and counts down a wound timer, while the trigger callbacks do the
 * cutting and choose the effects. Contact starts the sparks and the grinding loop. They stop when
 * a solid collider leaves the disc or the saw goes off.
 */
#include "machines/melee/circular_saw.h"

#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "people/human_controller.h"
#include "props/breakable/breakable.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

constexpr float kDegreesPerStep = 25;
constexpr float kWound = 70, kWearPerStep = 100;
constexpr int kStepsPerWound = 6;

}  // namespace

void CircularSaw::Step() {
  hitTicker = std::max(hitTicker - 1, 0);
  loopSource->SetPlaying(IsOn());
  if (!IsOn()) {
    cutSource->Stop();
    sawParticles->Stop();
    return;
  }
  Object& disc = bladeCollider->Owner();
  disc.SetLocalAngle(WrapAngle(disc.LocalAngle() + kDegreesPerStep));
  // This is not undone when the saw goes off, so a stopped disc still overlaps things; the IsOn
  // test in Cuts keeps it from hurting them.
  bladeCollider->SetTrigger(true);
}

bool CircularSaw::Cuts(const Collider& other, const Collider& own) const {
  return IsOn() && &own == bladeCollider && !other.IsTrigger() && Owner().Layer() != layer::kNoCollision;
}

void CircularSaw::OnTriggerStay(Collider& other, Collider& own) {
  if (!Cuts(other, own)) return;
  const Vec2 point = other.ClosestPoint(own.Owner().Position());
  Damage(other, point);

  using enum MaterialClass;
  const MaterialClass material = ClassOfMaterial(other.MaterialName());
  const bool soft = material == Flesh || material == Fruit;
  const auto* part = other.Get<HumanController>();
  // Damage has been dealt by now, so this picks only the effect. Immortal flesh sparks like metal,
  // and a material in neither group shows nothing.
  if (Contains(std::array{Concrete, Metal, Glass, Dishes}, material) || (soft && part && part->isImmortal))
    ThrowSparks(point);
  else if (soft)
    SprayJuice(other, point);
}

void CircularSaw::Damage(const Collider& other, Vec2 point) {
  if (auto* part = other.Get<HumanController>()) {
    // One timer serves every body part, so two limbs in the disc share one wound in six steps.
    // Breakables below skip it and wear at each callback.
    if (hitTicker > 0) return;
    hitTicker = kStepsPerWound;
    part->Hit(point, kWound);
  } else if (auto* breakable = other.Get<Breakable>()) {
    breakable->Hit(kWearPerStep);
  }
}

void CircularSaw::ThrowSparks(Vec2 point) {
  sawParticles->Owner().SetPosition(point);
  sawParticles->Play();
  cutSource->SetPlaying(true);
}

void CircularSaw::SprayJuice(const Collider& other, Vec2 point) {
  const auto* properties = other.Get<Properties>();
  const auto* part = other.Get<HumanController>();
  if (!properties || properties->temperature <= 0 || (part && part->blood <= 0) || !juiceParticles) return;
  // A spray that still emits is moved to the new contact and keeps its first tint.
  if (localJuiceParticles && localJuiceParticles->IsEmitting()) return localJuiceParticles->Owner().SetPosition(point);

  const auto* breakable = other.Get<Breakable>();
  Object& juice = Instantiate(*juiceParticles, {.position = point});
  TintEffect(juice, part ? part->BloodColor() : breakable ? breakable->paintColor : kWhite);
  localJuiceParticles = juice.Get<ParticleSystem>();
}

void CircularSaw::OnTriggerExit(Collider& other, Collider& own) {
  if (&own != bladeCollider || other.IsTrigger()) return;
  // Something else may still be in the disc; its next OnTriggerStay starts these again.
  sawParticles->Stop();
  cutSource->Stop();
  if (!Cuts(other, own)) return;
  cutShortSource->clip = Random::Pick(cutSounds);
  cutShortSource->Play();
}

}  // namespace kavit
