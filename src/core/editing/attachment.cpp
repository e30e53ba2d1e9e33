/*
 * Turns a thing into a child without a body, and back. `Attach` records the mass data before
 * removing the body, and `Detach` copies it to the new body before dropping the record, so the
 * order matters in both.
 */
#include "core/editing/attachment.h"

#include "core/body/auto_mass.h"
#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"

namespace kavit {
namespace {

void RemoveJoints(const Object& object) {
  for (Joint* joint : object.GetAll<Joint>()) joint->Remove();
}

}  // namespace

void Attach(Object& thing, Object& parent) {
  RemoveJoints(thing);
  // One that has only just been loaded has not weighed itself yet.
  if (auto* autoMass = thing.Get<AutoMass>()) autoMass->CalculateMass();
  thing.GetOrAdd<RigidBodyData>().Remember();
  if (auto* body = thing.Get<Body>()) body->Remove();
  if (auto* properties = thing.Get<Properties>()) {
    // The body is gone, so neither the reference nor the pinned state may outlive it.
    properties->rb = nullptr;
    properties->freezed = false;
  }
  thing.SetParent(&parent);
}

void Detach(Object& thing) {
  auto* remembered = thing.Get<RigidBodyData>();
  // The record is what marks a thing as attached.
  if (!remembered) return;
  RemoveJoints(thing);
  thing.SetParent(nullptr);
  auto& body = thing.GetOrAdd<Body>();
  body.SetMass(remembered->mass);
  body.SetCenterOfMass(remembered->centerOfMass);
  remembered->Remove();
  if (auto* properties = thing.Get<Properties>()) properties->GetRigidBody();
}

}  // namespace kavit
