/*
 * Lets a blade sink into bodies and slide there. Its trigger notices a body first and ties it on
 * with a slider and a friction joint, recorded in `hitObjects`, which has at most one record for a
 * body. When the edge then touches, `Pierce` lets the blade pass through that collider and gives
 * back lost speed. From then on `Step` deals wounds as the blade goes deeper, until the trigger is
 * left and the joints and the record go.
 */
#include "machines/melee/blade_script.h"

#include "core/body/properties.h"
#include "core/sound/sound_controller.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "people/gear/worn_item.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

// About 78 degrees off the axis still counts as a stab.
constexpr float kLeastAlignment = 0.2f;  ///< The cosine between the blade and a motion that stabs.
constexpr float kStabForce = 200;        ///< Pulls the two together for one step.
constexpr float kHoldForce = 5;
constexpr float kSpeedKept = 0.6f;  ///< Through the surface.
constexpr float kWoundSpacing = 0.1f;
// Shares of the blade's damage.
constexpr float kPierceShare = 0.1f, kSharePerDepth = 2, kLeastShare = 0.1f, kMostShare = 0.3f;

/// A fast blade has struck, and been stopped, by the time that its trigger reports.
Vec2 VelocityBeforeContacts(const Body& body) {
  const auto* properties = body.Get<Properties>();
  return properties && body.IsDynamic() ? properties->velocity : body.Velocity();
}

// A body that is not dynamic counts as infinitely heavy.
float InverseMass(const Body& body) { return body.IsDynamic() ? 1 / body.Mass() : 0; }

void RemoveJoints(const BladeScript::HitObject& hit) {
  if (hit.slider) hit.slider->Remove();
  if (hit.friction) hit.friction->Remove();
}

}  // namespace

void BladeScript::OnCreate() { propertiesBlade = Get<Properties>(); }

// The way the blade goes in: motion along it stabs, and the forces on entry push the blade this
// way.
Vec2 BladeScript::Axis() const { return Direction(hitPos->Angle() + 90 + Owner().Facing() * rotation); }

/// Its object also holds the joints.
Body* BladeScript::BladeBody() const { return Owner().GetInParents<Body>(); }

// Null finds nothing, even if a record has lost its body. The result points into `hitObjects` and
// holds only until that changes.
BladeScript::HitObject* BladeScript::HitOf(const Body* body) {
  const auto found = std::ranges::find(hitObjects, body, [](const HitObject& hit) { return hit.rigBody.Ptr(); });
  return body && found != hitObjects.end() ? &*found : nullptr;
}

void BladeScript::Step() {
  // Kept for the callbacks, because a contact may have slowed the blade before they run.
  if (const Body* body = BladeBody()) approach = body->Velocity();
  // Comes before the wounds, since `OnSlide` uses both the body and the slider unchecked.
  std::erase_if(hitObjects, [](const HitObject& hit) {
    const bool gone = !hit.rigBody || !hit.slider;
    if (gone) RemoveJoints(hit);
    return gone;
  });
  // A wound may burst a part, which takes it off the blade at once.
  for (size_t i = 0; i < hitObjects.size(); ++i) OnSlide(hitObjects[i]);
}

void BladeScript::OnSlide(HitObject& hit) {
  auto* part = hit.rigBody->Get<HumanController>();
  if (!part) return;
  const float distance = Distance(hit.slider->WorldConnectedAnchor(), Owner().Position());
  if (hit.lastDist - distance <= kWoundSpacing) return;
  // Written before `Hit`, which may take the part off the blade and this record with it.
  hit.lastDist = distance;
  // Until the edge has pierced there is no stored point, and the nearest one on the part serves.
  const Vec2 wound = hit.hitPos ? part->Owner().TransformPoint(*hit.hitPos) : part->ClosestPoint(hitPos->Position());
  part->Hit(wound, Clamp(kSharePerDepth * std::abs(hit.startDist - distance), kLeastShare, kMostShare) * damage);
}

bool BladeScript::CanCut(const Collider& other) const {
  const std::string_view material = other.MaterialName();
  // Only the first letter of the material is looked up, and a material without a name cannot be
  // cut.
  return other.Owner().tag != tag::kBound && !material.empty() && Contains(materialFilter, material.front());
}

/// The trigger reaches through thin armour, which the edge does not.
bool BladeScript::IsArmoured(const Body& body, const Collider& ownTrigger) const {
  return std::ranges::any_of(body.Colliders(), [&](const Collider* cover) {
    return cover->Get<WornItem>() && !CanCut(*cover) && cover->Overlaps(ownTrigger);
  });
}

// Either the blade moves point first, or the body comes against the point, as when something falls
// on a blade at rest.
bool BladeScript::MeetsPointFirst(const Collider& other, Vec2 otherVelocity) const {
  if (Dot(Axis(), Normalized(approach)) > kLeastAlignment) return true;
  return Dot(Axis(), Normalized(otherVelocity)) < -kLeastAlignment && (!trigger || other.Get<Collider>() == trigger);
}

void BladeScript::OnTriggerEnter(Collider& other, Collider& own) {
  Body *body = other.Get<Body>(), *bladeBody = BladeBody();
  if (!own.IsTrigger() || !body || !bladeBody || HitOf(body) || !CanCut(other) || IsArmoured(*body, own)) return;
  const Vec2 otherVelocity = VelocityBeforeContacts(*body);
  // A kinematic body is taken only while the blade holds nothing else.
  if (!MeetsPointFirst(other, otherVelocity) || (body->IsKinematic() && !hitObjects.empty())) return;

  source->PlayOneShot(Random::Pick(SoundController::Instance().stabPack));
  HitObject& hit = AddSlider(*body);
  hit.entrySpeed = Dot(approach - otherVelocity, Axis());
  body->AddForce(-kStabForce * Axis());
  bladeBody->AddForce(kStabForce * Axis());

  for (Collider* cover : body->Colliders())
    if (cover->Get<WornItem>() && CanCut(*cover)) PassThrough(*cover);

  // The edge may have got there within the same step, and no new contact would follow.
  if (std::ranges::any_of(blades, [&](const Collider* blade) { return blade && blade->IsTouching(other); })) {
    const ContactPoint contact{other.ClosestPoint(hitPos->Position())};
    Pierce(hit, other, {&contact, 1});
  }
}

// The returned reference holds only until `hitObjects` grows or shrinks.
BladeScript::HitObject& BladeScript::AddSlider(Body& body) {
  Object& holder = BladeBody()->Owner();
  const Vec2 origin = Owner().Position(), mark = Owner().TransformPoint(Direction(rotation + 90));
  const Vec2 anchor = holder.InverseTransformPoint(origin);

  auto& slider = holder.Add<SliderJoint>();
  slider.Connect(body, anchor);
  slider.SetAngle(AngleOf(anchor - holder.InverseTransformPoint(mark)));
  slider.SetConnectedAnchor(body.Owner().InverseTransformPoint(mark));
  // The joined bodies must still collide, because the contact is what leads to `Pierce`.
  slider.SetCollisionEnabled(true);

  auto& friction = holder.Add<FrictionJoint>();
  friction.Connect(body, anchor);
  friction.SetMaxForce(kHoldForce);
  friction.SetCollisionEnabled(true);

  const float distance = Distance(mark, origin);
  return hitObjects.emplace_back(HitObject{body, slider, friction, distance, distance});
}

void BladeScript::OnCollisionEnter(const Collision& collision) {
  HitObject* hit = HitOf(collision.other.Get<Body>());
  // Without a record this is a plain knock. A pair that is already ignored has been pierced
  // before.
  if (hit && !collision.own.Ignores(collision.other)) Pierce(*hit, collision.other, collision.contacts);
}

// Needs at least one contact, as the last one becomes the place of later wounds.
void BladeScript::Pierce(HitObject& hit, Collider& other, std::span<const ContactPoint> contacts) {
  PassThrough(other);
  hit.hitPos = other.Owner().InverseTransformPoint(contacts.back().point);
  CarryOn(hit);
  OnPierce(other, contacts);
}

/// The solver has treated the point as blunt. This gives back some of the speed that it took, so a thrown blade sinks
/// in instead of hanging by its tip.
void BladeScript::CarryOn(HitObject& hit) {
  Body &blade = *BladeBody(), &body = *hit.rigBody;
  // Taken once for each entry, so piercing a second collider of the same body adds no more speed.
  const float wanted = std::exchange(hit.entrySpeed, 0) * kSpeedKept;
  const float missing = wanted - Dot(blade.Velocity() - body.Velocity(), Axis());
  const float inverseMass = InverseMass(blade) + InverseMass(body);
  if (wanted <= 0 || missing <= 0 || inverseMass == 0) return;
  // With an entry speed of 10, 6 is wanted. If 1 is left and the masses are 1 and 4, the impulse
  // is 5 / 1.25 = 4: the blade gains 4, the body loses 1, and the difference is 6 again.
  blade.AddImpulse(Axis() * missing / inverseMass);
  body.AddImpulse(-Axis() * missing / inverseMass);
}

void BladeScript::OnPierce(Collider& other, std::span<const ContactPoint> contacts) {
  auto* part = other.Get<HumanController>();
  if (!part || other.Owner().tag != tag::kRagdoll) return;
  for (const ContactPoint& contact : contacts)
    part->HitBloodPuff(contact.point, damage * kPierceShare, AngleOf(-Axis()));
}

void BladeScript::OnTriggerExit(Collider& other, Collider& own) {
  const HitObject* hit = own.IsTrigger() ? HitOf(other.Get<Body>()) : nullptr;
  if (!hit) return;
  RemoveJoints(*hit);
  // `hit` points into this vector, so the joints have to go first and it must not be used
  // afterwards.
  hitObjects.erase(hitObjects.begin() + (hit - hitObjects.data()));
  const Object& root = other.Owner().Root();
  // Whoever pulls it out of their own body now holds it, and what is held passes through them.
  if (propertiesBlade->takenBy && propertiesBlade->takenBy->IsWithin(root)) return;
  // For a ragdoll, the other parts become solid to the blade again too, except those that it is
  // still stuck in.
  root.ForEachInChildren<Collider>([&](Collider& collider) {
    const Body* body = collider.AttachedBody();
    if (body == other.AttachedBody() || (other.Owner().tag == tag::kRagdoll && !HitOf(body))) CollideAgain(collider);
  });
}

// Several ways lead here for the same pair, so pairs that are already ignored are left out.
void BladeScript::PassThrough(Collider& other) {
  for (Collider* blade : blades)
    if (blade && !blade->Ignores(other)) propertiesBlade->AddCollidersIgnore(*blade, other);
}

void BladeScript::CollideAgain(Collider& other) {
  for (Collider* blade : blades)
    if (blade && blade->Ignores(other)) propertiesBlade->RemoveCollidersIgnore(*blade, other);
}

}  // namespace kavit
