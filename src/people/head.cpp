/*
 * Runs a person's breath, integrity and balance. `Update` drains the oxygen under water, then the
 * integrity, and kills the body once that is 0. `Step` pushes the head towards a point above
 * `lowerBody` while the person both can and wants to stand, and lets frost eat at the integrity.
 * Losing integrity or parts changes the push, so a hurt person is held up differently from a whole
 * one.
 */
#include "people/head.h"

#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "online/achievements/achievement_counter.h"
#include "people/animation_controller.h"
#include "people/body_part.h"
#include "people/human_controller.h"
#include "people/person_parts.h"
#include "people/pixel.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kTooColdToStand = -20;

// Each a second.
constexpr float kOxygenUsed = 5, kOxygenRegained = 30;
constexpr float kIntegrityLostWithoutAir = 250;

// The balance is a damped spring on the head. These are all multiplied by the length of a step.
constexpr float kStiffnessPerIntegrity = 32;
constexpr float kDamping = 2500;
constexpr float kStrongestPush = 5735;
constexpr float kLiftAtRest = 30500, kStrongestLift = 7716;

}  // namespace

void Head::OnStart() {
  CountOfControllers();
  if (Random::Int(0, 1'000'000) == 27) SetWBTexture();
}

// The parts copy the blood colour now, as `BloodColor` falls back on their own once the head is
// gone.
void Head::OnDestroy() {
  if (!humanController) return;
  for (HumanController* part : humanController->PersonRoot().GetAllInChildren<HumanController>()) part->color = color;
}

void Head::CountOfControllers() { controllersCount = int(Owner().GetAllInChildren<HumanController>().size()); }

void Head::Flash() {
  isFlashed = true;
  if (auto* pixel = Get<Pixel>()) pixel->Blind();
}

void Head::OnObjectAction(ObjectAction action) {
  if (action == ObjectAction::Remove) humanController->LeaveSeat();
}

void Head::SetWBTexture() {
  for (SpriteRenderer* renderer : Owner().GetAllInChildren<SpriteRenderer>()) {
    const TexturePtr grey = renderer->sprite.CopyTexture();
    if (!grey) continue;
    // The plain mean of the channels: (200, 100, 30) becomes 110 in all three. The sum is an
    // `int`, so it does not overflow a byte.
    for (Color32& pixel : grey->EditPixels()) pixel.r = pixel.g = pixel.b = uint8_t((pixel.r + pixel.g + pixel.b) / 3);
    renderer->sprite = Sprite(grey, renderer->sprite.pixelsPerUnit);
    // The wounds must work on the new texture too, or they would go on changing one that is no
    // longer shown.
    if (auto* wounds = renderer->Get<Pixel>()) wounds->texture = grey;
  }
  CountAchievement("achievement0");
}

void Head::Step() {
  if (CanStand() && WantsToStand()) Balance();
  // Only frost counts, and at most 1 a step: -30 costs 1, -0.4 costs 0.4, and 20 costs nothing.
  humanController->AddIntegrity(Clamp(humanController->properties->temperature, -1, 0));
}

bool Head::WantsToStand() const {
  const AnimationController* animation = humanController->animController;
  if (!animation) return false;
  // A complete body in debug mode skips the tests below, so it wants to stand even when sitting,
  // burning or frozen.
  if (animation->animationDebug && controllersCount == kBodyPartCount) return true;
  const Properties& properties = *humanController->properties;
  return animation->HasClip() && !animation->IsPlaying(person_animation::kSit) && !properties.isOnFire &&
         properties.temperature > kTooColdToStand;
}

bool Head::CanStand() const {
  const HumanController& head = *humanController;
  if (!lowerBody || lowerBody->rootIndex != head.rootIndex || isFlashed || head.health <= 0) return false;
  return Stands(head.grounded) || (Stands(head.grounded2) && head.rb->Velocity().y < 5);
}

void Head::Balance() {
  Body& body = *humanController->rb;
  const Vec2 offset = body.Position() - lowerBody->rb->Position();
  // Integrity above 1000 adds no stiffness, so the first 500 lost from a full 1500 do not weaken
  // the stance.
  const float stiffness = kStiffnessPerIntegrity * Clamp(integrity, 0, 1000);
  // The fourth power makes missing parts tell: with half of them left, the damping is a sixteenth.
  const Vec2 damping = body.Velocity() * kDamping * std::pow(float(controllersCount) / int(kBodyPartCount), 4.0f);

  Vec2 force(0);
  // Outside this band there is no sideways force at all, damping included.
  if (const float lean = std::abs(offset.x); lean > 0.01f && lean < 0.15f)
    force.x = Clamp(-stiffness * offset.x, -kStrongestPush, kStrongestPush) * support - damping.x;
  const float restHeight = 0.22f + Owner().LocalScale().y;
  // At 1000 integrity the stiffness is 32000: the lift stays at its cap until the head is about
  // 0.71 above `restHeight`, and reaches 0 at about 0.95.
  const float lift = Clamp(kLiftAtRest - stiffness * (offset.y - restHeight), 0, kStrongestLift);
  // Scaled to gravity: half of 9.8 halves the vertical force, and none removes it.
  force.y = (lift * support - damping.y) * Service<Physics>().Gravity().y / -9.8f;
  body.AddForce(force * Time::kStep);
}

void Head::Update() {
  Breathe();
  if (integrity <= 0) humanController->KillSubtree();
}

// A full 100 of oxygen lasts 20 seconds at 5 a second. After that, a full 1500 of integrity lasts
// 6 more at 250 a second.
void Head::Breathe() {
  const bool needsAir = !canBreathUnderWater && !humanController->isImmortal;
  const bool drowning = needsAir && IsUnderWater();
  if (Animator* animator = humanController->animator) isDrowning.Set(*animator, drowning);
  const float change = (drowning ? -kOxygenUsed : kOxygenRegained) * Time::Delta();
  // Whoever needs no air is refilled at once, not at the usual rate.
  oxygen = needsAir ? Clamp(oxygen + change, 0, kFullOxygen) : kFullOxygen;
  if (oxygen == 0) humanController->AddIntegrity(-kIntegrityLostWithoutAir * Time::Delta());
}

bool Head::IsUnderWater() const { return mouth && mouth->isUnderWater; }

}  // namespace kavit
