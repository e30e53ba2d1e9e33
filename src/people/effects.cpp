/*
 * Works acid and burns into a body part step by step. Acid and Burn store a point, add a dose and
 * start one shared timer; SlowUpdate then deepens whichever harm is active, draining the part's
 * integrity, health and blood, until both are back at rest.
 */
#include "people/effects.h"

#include "core/global_setting.h"
#include "core/sound/sound_controller.h"
#include "engine/math/random.h"
#include "engine/scene/template.h"
#include "people/human_controller.h"
#include "people/pixel.h"

namespace kavit {
namespace {

constexpr float kSlowStep = 0.1f;
constexpr float kDose = 0.1f;
constexpr float kEdge = 0.3f;  ///< Pixels.
constexpr float kSealRadius = 0.1f;

}  // namespace

void Effects::OnCreate() { controller = Get<HumanController>(); }

void Effects::Acid(Vec2 point) {
  if (acidPositions.size() < 2) AddAcid(point, nullptr);
}

void Effects::AddAcid(Vec2 point, Effects* origin) {
  acidPositions.push_back(point);
  originTransform = origin;
  acidMultiply += kDose;
  StartSlowUpdates();
}

void Effects::Burn(Vec2 pos) {
  if (smokeEffect) Instantiate(*smokeEffect, {.position = Owner().Position()});
  // Only the first touch sounds; further ones during the same burn just add their points.
  if (burnMultiply == kNoBurn)
    GlobalSetting::PlaySound(Random::Pick(SoundController::Instance().fastBurn), 1, nullptr, Owner().Position());
  controller->SealWounds(pos, kSealRadius);
  burnPositions.push_back(pos);
  originTransform = nullptr;
  // Lifts the value above kNoBurn, which is how SlowUpdate knows that a burn is active.
  burnMultiply += kDose;
  StartSlowUpdates();
}

/// The timer runs only while it has work, as a crowd has thousands of parts.
void Effects::StartSlowUpdates() {
  if (!slowUpdates.Running()) slowUpdates = Every(kSlowStep, [this] { SlowUpdate(); });
}

void Effects::SlowUpdate() {
  // The timer keeps running, so the harm waits and goes on if the part stops being immortal.
  if (controller->isImmortal) return;
  if (acidMultiply != 0) AdvanceAcid();
  if (burnMultiply > kNoBurn) AdvanceBurn();
  // Exact comparison works, since both harms are reset to precisely these values when they end.
  if (acidMultiply == 0 && burnMultiply == kNoBurn) slowUpdates.Cancel();
}

void Effects::AdvanceAcid() {
  if (Pixel* pixel = controller->pixel)
    for (const Vec2 point : acidPositions)
      pixel->Hit(Owner().TransformPoint(point), acidMultiply - 1, acidMultiply, kEdge);
  controller->AddIntegrity(-100);
  controller->AddHealth(-10);
  controller->AddBlood(-24);
  acidMultiply += 0.5f;
  // The range is wider than one step of 0.5, so it is not skipped. A single dose starts at 0.1,
  // reaches 10.1 after 20 steps and ends at 20.1 after 40.
  if (acidMultiply >= 10 && acidMultiply <= 10.6f) SpreadAcid();
  if (acidMultiply <= 20) return;
  originTransform = nullptr;
  acidPositions.clear();
  acidMultiply = 0;
}

void Effects::SpreadAcid() {
  std::vector<HumanController*> neighbours = controller->ChildParts();
  if (HumanController* parent = controller->ParentPart()) neighbours.push_back(parent);
  for (const HumanController* part : neighbours)
    if (auto* effects = part->Get<Effects>(); effects && effects != originTransform)
      effects->AddAcid(part->Owner().InverseTransformPoint(part->ClosestPoint(Owner().Position())), this);
}

void Effects::AdvanceBurn() {
  if (Pixel* pixel = controller->pixel)
    for (const Vec2 point : burnPositions) pixel->PointBurn(point, burnMultiply * 0.5f - 1, burnMultiply * 1.5f, kEdge);
  controller->AddIntegrity(-20);
  controller->AddHealth(-2);
  controller->AddBlood(-2);
  burnMultiply += 1;
  // A single touch goes from 2.1 to 5.1, and so lasts three steps.
  if (burnMultiply <= 5) return;
  originTransform = nullptr;
  burnPositions.clear();
  burnMultiply = kNoBurn;
}

}  // namespace kavit
