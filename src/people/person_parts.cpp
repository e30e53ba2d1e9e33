/*
 * Holds small, independent behaviours for a person's objects. Some act on creation, to vary the
 * size or to switch off collisions; others test their condition at each step or touch, and pass
 * wounds and infection on to `Pixel` and `HumanController`.
 */
#include "people/person_parts.h"

#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "online/achievements/achievement_counter.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/pixel.h"

namespace kavit {

void IsOnGround::Step() {
  if (controller->rb->IsTouchingAnything()) ticker = kGraceSteps;
  isGrounded = ticker > 0 && controller->health > 0 && controller->rootIndex == 0;
  // A touch refills the ticker to 10 and the same step uses one up, so a living foot still counts
  // as grounded for 9 steps after its last touch.
  if (isGrounded) --ticker;
}

void IsOnGround::Foresee(Phase, int depth) const {
  if (depth == 0) return controller.Foresee(8);
  if (const HumanController* part = controller) part->rb.Foresee(5);
}

void HumanRandomizer::OnCreate() {
  if (NearlyEqual(Owner().LocalScale(), Vec2(1))) Owner().SetLocalScale(Vec2(Random::Range(0.95f, 1.03f)));
}

void RagdollCollisions::OnCreate() {
  const std::vector<Collider*> colliders = Owner().GetAllInChildren<Collider>();
  // As j stays below i, each pair is handled once: three colliders make three calls.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = 0; j < i; ++j) colliders[i]->IgnoreCollision(*colliders[j]);
}

void GibsDisableCollision::OnCreate() {
  After(0.2f, [this] { Owner().SetLayer(layer::kNoCollision); });
}

void PopcornHuman::OnCreate() { humanController = Get<HumanController>(); }

void PopcornHuman::Step() {
  const Properties& properties = *humanController->properties;
  // The chance is rolled last, so it applies only to a part that meets the other conditions: about
  // one pop in 100 steps.
  if (!properties.isOnFire || properties.temperature <= 100 || humanController->blood <= 0 || !Random::Chance(0.01f))
    return;
  const Vec2 kernel = humanController->RandomSurfacePoint();
  if (Pixel* pixel = humanController->pixel) pixel->DirectHit(kernel, 1.5f, 4, 2);
  if (cornEffect) Instantiate(*cornEffect, {.position = kernel});
  CountAchievement("achievement3");
}

void Bite::OnTriggerEnter(Collider& other, Collider& /*own*/) {
  const HumanController& biter = *head->humanController;
  auto* bitten = other.Get<HumanController>();
  if (!bitten || bitten->infected || !biter.infected || biter.health <= 0) return;
  biter.ShowBite(Owner().Position());
  if (source) source->PlayOneShot(source->clip);
  // `InfectPx` wants the point in the bitten part's own space.
  bitten->InfectPx(bitten->Owner().InverseTransformPoint(Owner().Position()));
}

}  // namespace kavit
