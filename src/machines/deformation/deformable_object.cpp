/*
 * Takes the contacts of a vehicle part, passes the plausible ones on as blows, and applies dents
 * through a deformation system. `OnCollisionEnter` only reports to the part's controller; denting
 * happens through `AddDeform`, which queues the force that the next `Update` works into the mesh
 * and collider. The system exists only if there was a filled mesh on creation, so the methods that
 * use it check for it first.
 */
#include "machines/deformation/deformable_object.h"

#include "core/body/properties.h"
#include "engine/physics/collider.h"
#include "machines/deformation/deformable_sprite.h"
#include "machines/vehicles/vehicle_part.h"

namespace kavit::Deformation2D {
namespace {

constexpr float kImpulseDecreaser = 0.8f;
constexpr float kMaxImpulseValue = 2000;  ///< Anything greater is the solver pushing two shapes out of each other.

}  // namespace

void DeformableObject::OnCreate() {
  const auto* sprite = Get<DeformableSprite>();
  if (!sprite || sprite->meshRenderer->GetMesh().triangles.empty()) return;
  // Has to precede `SetParameters` below, so that the system gets the preset's values.
  if (const auto* preset = presets ? presets->Find(Parameters.GUID) : nullptr) Parameters = *preset;
  deformationSystem = std::make_unique<PolygonDeformationSystemXO>(
      Owner().Require<PolygonCollider>(), *sprite->meshRenderer,
      Owner().Require<VehicleDeformablePartController>().ReturnVehicleVertextContext());
  deformationSystem->SetParameters(Parameters);
}

void DeformableObject::Update() {
  if (!deformationSystem || !deformationSystem->Update(Time::Scale())) return;
  // Or the next resize would bring the undented collider back.
  if (auto* properties = Get<Properties>()) properties->SetOriginalColliderSize();
}

void DeformableObject::AddDeform(Vec2 point, Vec2 normal, float impulse) {
  if (!deformationSystem) return;
  const Pose& pose = Owner().WorldPose();
  const Vec2 localPoint = pose.InverseTransformPoint(point);
  // Only the sign of the scale is applied: it flips the direction on a mirrored axis without
  // making the blow stronger or weaker on a resized part.
  const Vec2 direction = pose.InverseTransformDirection(normal) * glm::sign(pose.scale);
  deformationSystem->Deform(localPoint, direction, impulse);
  OnDeformation.Raise(localPoint, direction, impulse);
}

void DeformableObject::OnCollisionEnter(const Collision& collision) {
  auto& part = Owner().Require<VehicleDeformablePartController>();
  if (!part.FeelsContact() || Contains(IgnoreImpulsesFromColliders, &collision.other)) return;
  for (const ContactPoint& contact : collision.contacts) {
    // Both limits apply to the reduced value: a contact of 1000 counts as 800, and one of 2500
    // just passes as 2000.
    const float impulse = contact.normalImpulse * kImpulseDecreaser;
    // The blow points from the middle of the other collider's bounds towards this object, whatever
    // the contact's own normal is.
    if (impulse >= part.minImpulseToCollect && impulse <= kMaxImpulseValue)
      part.TakeBlow(contact.point, Normalized(Owner().Position() - collision.other.Bounds().Center()), impulse);
  }
}

}  // namespace kavit::Deformation2D
