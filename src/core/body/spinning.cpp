/*
 * Sets the body's turning speed anew in each step, and lets its box pass through colliders that
 * have a static body or none. Contacts fill `colliders`, and the step empties it.
 */
#include "core/body/spinning.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

constexpr float kDegreesPerSecond = -60;

}  // namespace

void Spinning::OnCollisionStay(const Collision& collision) {
  const Body* body = collision.other.AttachedBody();
  if ((body && !body->IsStatic()) || Contains(colliders, &collision.other)) return;
  colliders.push_back(collision.other);
  Owner().Require<BoxCollider>().IgnoreCollision(collision.other);
}

void Spinning::Step() {
  if (auto* body = Get<Body>()) body->SetAngularVelocity(kDegreesPerSecond);
  auto& box = Owner().Require<BoxCollider>();
  // Collision returns once the overlap has ended; any sooner, the box would be caught inside the
  // other collider.
  std::erase_if(colliders, [&](Collider* other) {
    if (other && box.Overlaps(*other)) return false;
    if (other) box.IgnoreCollision(*other, false);
    return true;
  });
}

}  // namespace kavit
