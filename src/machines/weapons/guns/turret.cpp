/*
 * Each step either looks for a person or turns the gun towards the one it has, then drives the
 * hinge's motor with the result. Scan and Track both judge sight with a ray whose first hit must
 * belong to that person. People who prove hidden go into lastTargets, which Scan skips until a
 * scan ends without a target. Firing is renewed step by step through the gun's activationInput.
 */
#include "machines/weapons/guns/turret.h"

#include "core/global_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/gun.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr int kStepsBetweenScans = 20;
constexpr float kOnAimWithin = 2;  ///< Degrees.
constexpr float kDamping = 0.02f;

bool FirstHitIsOf(const Object& person, Vec2 from, Vec2 direction) {
  const std::optional<RayHit> hit = Service<Physics>().Raycast(from, direction);
  return hit && hit->collider->Owner().IsWithin(person);
}

}  // namespace

void Turret::Step() {
  targetTicker = std::max(targetTicker - 1, 0);
  // Cleared first, so the gun fires only in steps in which Track confirms its aim again.
  gun->activationInput = 0;
  if (!hinge) return;

  const auto& body = Owner().Require<Body>();
  if (!target) {
    thisAng = 0;
    if (targetTicker == 0) Scan();
  } else if (Distance(target->Position(), Owner().Position()) > dist || !trgHumanController ||
             trgHumanController->health == 0) {
    target = nullptr;
  } else if (!body.IsStatic()) {
    Track(body);
  }
  hinge->SetMotor(2 * thisAng, hinge->MaxMotorForce());
}

void Turret::Scan() {
  targetTicker = kStepsBetweenScans;
  const LayerMask layers = GlobalSetting::Instance().explosionLayerMask;
  // The loop goes on after a match, so the last suitable collider decides the target and the part
  // whose health Step watches.
  for (const Collider* collider : Service<Physics>().OverlapCircle(Owner().Position(), dist, layers)) {
    auto* part = collider->Get<HumanController>();
    if (!part || part->health <= 0 || Contains(lastTargets, &part->PersonRoot())) continue;
    Object& candidate = *part->PersonRoot().Child(0);
    // Another part of the person just chosen needs no second ray.
    if (&candidate != target && !WouldSee(candidate)) {
      lastTargets.push_back(part->PersonRoot());
      continue;
    }
    target = candidate;
    trgHumanController = part;
  }
  if (!target)
    lastTargets.clear();
  else if (!targetSound->IsPlaying())
    targetSound->Play();
}

/// From where the muzzle would be, if it faced the candidate.
bool Turret::WouldSee(const Object& candidate) const {
  const Vec2 way = Normalized(candidate.Position() - Owner().Position());
  // With the turret at the origin, its muzzle 1 away and the candidate at (3, 4), the ray starts
  // at (0.6, 0.8).
  const Vec2 muzzle = Owner().Position() + way * Distance(bulletPos->Position(), Owner().Position());
  return FirstHitIsOf(*candidate.Parent(), muzzle, way);
}

void Turret::Track(const Body& body) {
  const Vec2 aim = Owner().Right() * Owner().Facing();
  const float offAim = SignedAngle(aim, target->Position() - Owner().Position());
  // This adds up over the steps. With a power of 5, being 30 degrees off adds 5, and a body
  // already turning at 100 takes 2 of that back.
  thisAng += Clamp(offAim, -power, power) - kDamping * body.AngularVelocity();
  if (std::abs(offAim) >= kOnAimWithin) return;

  Object& person = *target->Parent();
  if (FirstHitIsOf(person, bulletPos->Position(), aim)) {
    gun->activationInput = 1;
  } else if (!WouldSee(*target)) {  // Far away, two degrees are enough to miss someone in plain sight.
    thisAng = 0;
    lastTargets.push_back(person);
    target = nullptr;
  }
}

void Turret::OnTurretBreak(const Joint& joint) {
  // Other joints on the mount may break without any effect here.
  if (&joint != hinge) return;
  Instantiate(*explosionEffect, {.position = Owner().Position(), .angle = Owner().Angle()});
  GlobalSetting::PlaySound(Random::Pick(breakClips), 1, nullptr, Owner().Position());
}

}  // namespace kavit
