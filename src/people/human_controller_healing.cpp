/*
 * Spreads a heal or an infection over a person as a circle that grows on each part's picture.
 * `HealPx` and `InfectPx` start it on one part, `BeginSpreading` resets what both share, and a
 * timer calls `SlowUpdate` until both radii are 0 again. On the way the circle starts its like on
 * neighbouring parts, and the last step clears the stored points. `healMultiply` and
 * `onInfectMultiply` are at once the radius and the sign that the effect is running.
 */
#include "core/body/properties.h"
#include "engine/math/random.h"
#include "engine/physics/joints.h"
#include "people/effects.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/pixel.h"

namespace kavit {
namespace {

constexpr float kSlowStep = 0.01f;
constexpr Color kInfectedBlood{0.1764f, 0, 0.349f, 1};
constexpr int kStepsUntilRotAfterHeal = 15000;

// A heal or an infection grows as a circle, whose radius is in pixels.
constexpr float kDose = 0.1f;
constexpr float kHealGrowth = 0.7f, kInfectionGrowth = 0.4f;
constexpr float kFinalRadius = 30;

// The band is wider than either growth step, so growth alone cannot jump over it. From 0.1 a heal
// lands in it once, at 10.6, and an infection three times, at 10.1, 10.5 and 10.9.
bool ReachesNeighbours(float radius) { return radius >= 10 && radius <= 11; }

}  // namespace

void HumanController::HealPx(Vec2 point) {
  if (headScript) headScript->color = headScript->originalColor;
  StartHeal(point, nullptr);
}

void HumanController::InfectPx(Vec2 point) {
  if (infected) return;
  if (headScript) headScript->color = kInfectedBlood;
  StartInfection(point, nullptr);
}

void HumanController::StartHeal(Vec2 point, HumanController* origin) {
  if (!origin || healPositions.size() < 2) healPositions.push_back(point);
  infected = false;
  healMultiply += kDose;
  if (pixel) pixel->canBlink = true;
  BeginSpreading(origin);
}

void HumanController::StartInfection(Vec2 point, HumanController* origin) {
  // Checked here too, because neighbours come in without `InfectPx`.
  if (infected) return;
  if (origin || healPositions.size() < 2) healPositions.push_back(point);
  damageMultiply = 1;
  onInfectMultiply += kDose;
  BeginSpreading(origin);
}

void HumanController::BeginSpreading(HumanController* origin) {
  CloseWounds();
  ClearAilments();
  originTransform = origin;
  infectedWounds = 0;
  rottenScale = 0;
  if (properties->thisMaterial) properties->thisMaterial->burn = 0;
  StartSlowUpdates();
}

void HumanController::ClearAilments() {
  isFlashed = false;
  if (headScript) headScript->isFlashed = false;
  rottenTicker = kStepsUntilRotAfterHeal;
  if (auto* effects = Get<Effects>()) effects->acidMultiply = 0;
}

void HumanController::Revive() {
  health = blood = kFull;
  AddIntegrity(Head::kFullIntegrity);
}

/// The timer runs only while it has work, as a crowd has thousands of parts.
void HumanController::StartSlowUpdates() {
  if (!slowUpdates.Running()) slowUpdates = Every(kSlowStep, [this] { SlowUpdate(); });
}

void HumanController::SlowUpdate() {
  if (healMultiply != 0) AdvanceHeal();
  isOnEffect = onInfectMultiply != 0;
  if (isOnEffect) AdvanceInfection();
  // The count goes up when a sore is scheduled, not when it opens, so one spread leads to two at
  // most.
  for (; infected && isGoreOn && infectedWounds < 2; ++infectedWounds)
    After(Random::Range(1, 3), [this] { InfectWound(); });
  restRotationAddition = 0;
  // `isOnEffect` was read before the infection advanced, so after its last step the timer runs
  // once more, and that run sets the flag to false.
  if (healMultiply == 0 && !isOnEffect) slowUpdates.Cancel();
}

void HumanController::AdvanceHeal() {
  DrawHeal(healMultiply);
  Revive();
  healMultiply += kHealGrowth;
  if (ReachesNeighbours(healMultiply)) SpreadToNeighbours(&HumanController::StartHeal);
  // From 0.1 in steps of 0.7 this is passed at the 43rd step, at 30.2.
  if (healMultiply <= kFinalRadius) return;
  healMultiply = 0;
  FinishSpreading();
}

void HumanController::AdvanceInfection() {
  isImmortal = true;
  DrawHeal(onInfectMultiply);
  AddHealth(14);
  AddBlood(14);
  AddIntegrity(32);
  onInfectMultiply += kInfectionGrowth;
  if (ReachesNeighbours(onInfectMultiply)) SpreadToNeighbours(&HumanController::StartInfection);
  if (onInfectMultiply <= kFinalRadius) return;
  onInfectMultiply = 0;
  isImmortal = false;
  // Set only at the last step, so until then `InfectPx` still lets a further dose in.
  infected = true;
  FinishSpreading();
}

void HumanController::DrawHeal(float progress) {
  damageMultiply = 1;
  if (!pixel || !isGoreOn) return;
  // The points are kept in the part's own space and so move with it; `Pixel::Heal` wants them in
  // the world's. The power grows along with the radius, 1 behind it.
  for (const Vec2 point : healPositions) pixel->Heal(Owner().TransformPoint(point), progress - 1, progress, 0.3f);
}

void HumanController::SpreadToNeighbours(SpreadStart start) {
  const auto spreadTo = [&](HumanController* part) {
    // Keeps the effect from going back into the part it came from.
    if (!part || part == originTransform) return;
    (part->*start)(part->Owner().InverseTransformPoint(part->ClosestPoint(Owner().Position())), this);
  };
  spreadTo(ParentPart());
  for (HumanController* child : ChildParts())
    if (!child->isOnEffect) spreadTo(child);
}

void HumanController::FinishSpreading() {
  HealBone();
  originTransform = nullptr;
  healPositions.clear();
}

/// A sore breaks open.
void HumanController::InfectWound() {
  // A heal may have come between the scheduling and now.
  if (!infected) return;
  Jerk(0);
  const Vec2 sore = RandomSurfacePoint();
  if (pixel) pixel->DirectHit(sore, 4, 10, 2);
  ShowBite(sore);
}

void HumanController::Regen() {
  for (HumanController* part : PersonRoot().GetAllInChildren<HumanController>()) {
    part->CloseWounds();
    part->health = kFull;
    part->blood = 1;
  }
  AddIntegrity(Head::kFullIntegrity);
  originTransform = nullptr;
  ClearAilments();
}

/// This part and those that have its `rootIndex`.
std::vector<HumanController*> HumanController::PartsOfPiece() const {
  std::vector<HumanController*> parts = PersonRoot().GetAllInChildren<HumanController>();
  std::erase_if(parts, [this](const HumanController* part) { return part->rootIndex != rootIndex; });
  return parts;
}

// The flag and the joints change on the parts that share this `rootIndex`, but `Revive` fills only
// this one.
void HumanController::MakeImmortal() {
  for (HumanController* part : PartsOfPiece()) {
    part->isImmortal = true;
    if (part->distJoint) part->distJoint->SetBreakForce(kUnbreakable);
  }
  Revive();
  MakeFireProof();
}

void HumanController::MakeFireProof() {
  for (HumanController* part : PartsOfPiece()) part->Owner().Require<Properties>().canBurn = false;
  Owner().Require<Properties>().Extinguish();
}

void HumanController::UnderWaterBreath() {
  if (IsJoinedToHead()) headScript->canBreathUnderWater = true;
}

}  // namespace kavit
