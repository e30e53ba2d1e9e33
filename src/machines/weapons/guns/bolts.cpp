/*
 * Flies bolts that have a physics body, and settles what they do to the things they strike. Each
 * step Bolt asks the derived kind for a velocity through Steer, and a collision either lets the
 * bolt fly on or applies damage, shows a spark and destroys it. Wound lets each kind hurt flesh in
 * its own way. The angle must be set before OnStart, which turns the object to it and, for the
 * homing kind, casts the aiming ray along it.
 */
#include "machines/weapons/guns/bolts.h"

#include "core/body/material_class.h"
#include "core/tags.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"

namespace kavit {
namespace {

constexpr float kSlowest = 0.3f;
constexpr float kArrivedWithin = 0.2f;
constexpr std::string_view kSingsWhenHit = "SSTV";  ///< The name of a hidden prop.

}  // namespace

void Bolt::OnStart() {
  Owner().SetAngle(angle);
  if (auto* trail = Get<TrailRenderer>()) trail->widthMultiplier *= Owner().LocalScale().x;
}

void Bolt::Step() {
  if (speed < kSlowest || IsFarOutsideTheMap(Owner())) return Owner().Destroy();
  // Set anew each step, so a push from a contact does not last.
  Owner().Require<Body>().SetVelocity(Steer());
}

void Bolt::OnTriggerEnter(Collider& other, Collider&) {
  if (other.Owner().tag == tag::kWater) Owner().Destroy();
}

void Bolt::OnCollisionEnter(const Collision& collision) {
  Collider& other = collision.other;
  // Comes before the early return, so that a thing that does not stop the bolt is passed through
  // instead of struck again.
  collision.own.IgnoreCollision(other);
  if (auto* sound = other.Get<AudioSource>(); sound && other.Owner().name == kSingsWhenHit) sound->Play();
  if (!other.Material() || other.Owner().tag == tag::kBullet) return;

  const Vec2 point = other.ClosestPoint(Owner().Position());
  if (auto* breakable = other.Get<BreakableBase>()) breakable->Hit(damage);
  auto* part = other.Get<HumanController>();
  // A limb whose material is not flesh still stops the bolt, but is not wounded.
  if (part && ClassOfMaterial(other.MaterialName()) == MaterialClass::Flesh) Wound(*part, point);
  if (HitEffectSpark) Instantiate(*HitEffectSpark, {.position = point});
  Owner().Destroy();
}

void Laser::Wound(HumanController& part, Vec2 point) const { part.HitCustomColor(point, damage, kWhite); }

void ProtoBullet::OnStart() {
  Bolt::OnStart();
  reversed = Random::Range(-widestDrift, widestDrift);
  targetPosition = FindTarget();
}

Vec2 ProtoBullet::FindTarget() const {
  // Cast once at the start: the target is a fixed point, and does not follow what was hit.
  for (const RayHit& hit : Service<Physics>().RaycastAll(Owner().Position(), Direction(angle)))
    if (hit.collider->Owner().tag != tag::kBullet) return hit.point;
  return Owner().Position() + Direction(angle) * kFarOutside;
}

Vec2 ProtoBullet::Steer() {
  if (stopGoToTarget) return lastDirection;
  const Vec2 way = targetPosition - Owner().Position();
  // The drift is constant while the pull turns towards the target. With speed 10 and drift 1 the
  // two balance once the bolt is off its line by a tenth of the distance left, so the swing
  // shrinks as it closes in.
  lastDirection = Normalized(way) * speed + Perpendicular(Direction(angle)) * reversed;
  // One that stepped over its target would turn round, and buzz about it for ever.
  stopGoToTarget = Length(way) < std::max(kArrivedWithin, speed * Time::kStep);
  return lastDirection;
}

void ProtoBullet::Wound(HumanController& part, Vec2 point) const { part.Hit(point, damage, angle); }

}  // namespace kavit
