/*
 * Drains blood through open wounds, shows and closes their effects, and lets frost halt the flow
 * until the part thaws. Three records describe the wounds: `woundCount` sets the rate of loss,
 * `woundsObjects` holds the running effects, and `woundsPositions` remembers places so that they
 * can be reopened. Their lengths may differ, since a wound is counted even where no effect could
 * be shown.
 */
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/scene/template.h"
#include "people/human_controller.h"
#include "people/person_parts.h"
#include "props/effects/particle_color_set.h"

namespace kavit {
namespace {

constexpr size_t kMostWounds = 3;
constexpr float kPuffInterval = 0.1f;
constexpr float kStiffnessPerDegreeOfFrost = 0.25f;

void StopEffect(const Object* effect) {
  if (auto* particles = effect ? effect->Get<ParticleSystem>() : nullptr) particles->Stop();
}

}  // namespace

void HumanController::Bleed() {
  // The division is whole: two or three wounds both cost 1 a second, so a full 100 of blood lasts
  // 100 seconds.
  const int lossPerSecond = woundCount / 2;  // One wound alone drains nothing.
  AddBlood(-float(lossPerSecond) * Time::Delta());
  if (blood == 0) BleedOut();
}

/// Drains the neighbours too, so it runs through the whole body within a few frames.
void HumanController::BleedOut() {
  health = 0;
  StopWoundEffects();
  for (const Object* child : Owner().Children())
    if (auto* part = child->Get<HumanController>()) part->blood = 0;
  HumanController* top = ParentPart();
  if (!top) return;
  top->blood = 0;
  while (HumanController* above = top->ParentPart()) top = above;
  top->blood = 0;
}

void HumanController::ReactToCold() {
  const float temperature = properties->temperature;
  if (temperature >= 0) {
    if (frictionJoint) frictionJoint->Remove();
    // `StopBleeding` sets `woundsStopped` too but clears the positions, so wounds it has closed do
    // not reopen here.
    if (!woundsStopped || woundsPositions.empty() || !bloodEffect) return;
    // Loops over a copy, because `AddWoundEffect` may trim `woundsPositions` on the way. The
    // direction of a wound is not remembered, hence the angle of 0.
    for (const Vec2 wound : std::vector(woundsPositions)) AddWoundEffect(bloodEffect, Owner().TransformPoint(wound), 0);
    woundsStopped = false;
    woundCount = int(woundsPositions.size());
    return;
  }

  // Done once per freeze. The positions are kept, as the thaw above reads them.
  if (!std::exchange(woundsStopped, true)) {
    Owner().ForEachInChildren<HumanController>([](HumanController& part) { part.StopWoundEffects(); });
    woundCount = 0;
    woundsObjects.clear();
  }
  if (!frictionJoint && hinge) {
    frictionJoint = Owner().Add<FrictionJoint>();
    frictionJoint->SetConnectedBody(hinge->ConnectedBody());
    frictionJoint->SetAnchor(hinge->Anchor());
  }
  // The colder, the stiffer: at -20 degrees the joint resists with a torque of up to 5.
  if (frictionJoint) frictionJoint->SetMaxTorque(-temperature * kStiffnessPerDegreeOfFrost);
}

bool HumanController::CanBleed() const { return blood > 0 && isGoreOn && properties->temperature > 0; }

Object* HumanController::ShowBlood(const Template* effect, Vec2 pos, float angle) const {
  if (!effect) return nullptr;
  Object& shown = Instantiate(*effect, {.position = pos, .angle = angle});
  TintEffect(shown, BloodColor());
  return &shown;
}

void HumanController::ShowBite(Vec2 pos) const {
  ShowBlood(properties->temperature > 0 ? BiteEffect : FreezedBiteEffect, pos);
}

void HumanController::ShowPuff(Vec2 pos, float angle) {
  if (particleSpawnTicker > 0) return;
  particleSpawnTicker = kPuffInterval;
  ShowBlood(BloodPuff, pos, angle);
}

void HumanController::PlaySplat() {
  // Not on the part itself, which may be about to go.
  if (fxAudio) GlobalSetting::PlaySound(Random::Pick(fxAudio->splatSounds), kGoreVolume, nullptr, Owner().Position());
}

void HumanController::AddWoundEffect(const Template* effect, Vec2 pos, float angle) {
  // `HitBloodPuff` tests for bursting before it comes here, so the part may be gone by now.
  if (Destroyed()) return;
  if (Object* wound = ShowBlood(effect, pos, angle)) {
    wound->SetParent(&Owner());
    woundsObjects.push_back(wound);
  }
  CheckWoundsAndPossitionsCount();
}

// Stored in the part's own space, so the place follows the part as it moves. Nothing is trimmed
// here: a fourth position stays until the next check.
void HumanController::CountWound(Vec2 pos) {
  ++woundCount;
  woundsPositions.push_back(Owner().InverseTransformPoint(pos));
}

void HumanController::CheckWoundsAndPossitionsCount() {
  if (woundsPositions.size() > kMostWounds) {
    woundsPositions.erase(woundsPositions.begin());
    woundCount = kMostWounds;
  }
  // Each list is trimmed on its own, the oldest entry first, because effects and positions are not
  // added in pairs.
  if (woundsObjects.size() <= kMostWounds) return;
  DropGone(woundsObjects);
  if (woundsObjects.empty()) return;
  StopEffect(woundsObjects.front());
  woundsObjects.erase(woundsObjects.begin());
  woundCount = kMostWounds;
}

// Finds effects by tag among the direct children, not through `woundsObjects`, and leaves the
// count and the lists for the caller to clear.
void HumanController::StopWoundEffects() {
  for (const Object* child : Owner().Children())
    if (child->tag == tag::kParticle) StopEffect(child);
}

void HumanController::CloseWounds() {
  StopWoundEffects();
  woundCount = 0;
  woundsObjects.clear();
  woundsPositions.clear();
}

void HumanController::StopBleeding() {
  CloseWounds();
  woundsStopped = true;
}

void HumanController::SealWounds(Vec2 pos, float radius) {
  std::erase_if(woundsObjects, [&](const Ref<Object>& wound) {
    if (!wound || Distance(wound->Position(), pos) > radius) return false;
    StopEffect(wound);
    // Kept from going below 0, since the count and the list of effects can disagree.
    woundCount = std::max(woundCount - 1, 0);
    return true;
  });
}

Vec2 HumanController::ClosestPoint(Vec2 pos) const {
  const Collider* collider = Get<Collider>();
  return collider ? collider->ClosestPoint(pos) : Owner().Position();
}

Vec2 HumanController::RandomSurfacePoint() const {
  // Takes a random direction, goes one unit that way in the part's own space, and lets the
  // collider pull the point in.
  return ClosestPoint(Owner().TransformPoint(Normalized({Random::Range(-1, 1), Random::Range(-1, 1)})));
}

}  // namespace kavit
