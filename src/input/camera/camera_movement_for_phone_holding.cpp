/*
 * Picks what a finger may take, then moves and turns it until it is let go. In a running game a
 * joint pulls the body and KeepAngle turns it to trgAngle; in a paused one position and angle are
 * written directly. StartDragging sets up the state that the other methods rely on, and
 * ResetValues clears it. A paused move or turn may swap GOtarget for a container that holds the
 * whole selection.
 */
#include <utility>

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/interfaces.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/constraint_controller.h"
#include "input/picking.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/vehicles/slot_controller.h"
#include "people/gear/wear.h"
#include "people/held_things.h"

namespace kavit {
namespace {

// Takes null and passes it on, so that lookups of parents and children can be chained.
Object* IfBody(Object* object) { return object && object->Get<Body>() ? object : nullptr; }
Object* IfStatic(Object* object) { return IfBody(object) && object->Get<Body>()->IsStatic() ? object : nullptr; }

void DestroyGhosts() {
  // The loop walks its own copy, so it holds even if destroying a root changes the scene's list.
  const std::vector<Object*> roots = CurrentScene().Roots();
  for (Object* root : roots)
    if (root->tag == tag::kGhost) root->Destroy();
}

}  // namespace

// Finds the static body behind a collider: its owner, the parent, or for an owner with
// RigidBodyData the root or the root's first child. Null if that one is not static.
Object* CameraMovementForPhone::PinnedBodyOf(const Collider& collider) {
  Object& object = collider.Owner();
  if (IfStatic(&object)) return &object;
  if (!object.Get<RigidBodyData>()) return IfStatic(object.Parent());
  Object& root = object.Root();
  return IfStatic(&root) ? &root : IfStatic(root.Child(0));
}

Object* CameraMovementForPhone::GrabbableOf(const Collider& collider) {
  Object& object = collider.Owner();
  if (const Body* body = object.Get<Body>(); body && !body->IsKinematic()) return &object;
  // These may have no body at all, so trgRigidbody2D can be null during a drag.
  if (object.Get<ISubtarget>() || (Time::Paused() && object.Get<Wear>())) return &object;
  if (object.Get<RigidBodyData>()) {
    Object& root = object.Root();
    return IfBody(&root) ? &root : IfBody(root.Child(0));
  }
  return IfBody(object.Parent());
}

void CameraMovementForPhone::StartDragging(Object& object, Vec2 point) {
  GOtarget = object;
  trgRigidbody2D = object.Get<Body>();
  mouseDifference = point - object.Position();
  isDraging = true;
  if (!Time::Paused() && trgRigidbody2D && Service<ConstraintController>().LeavesGrabbing())
    trgJoint = Grip(object, point);
}

void CameraMovementForPhone::MoveObject(Vec2 point) {
  wasDragged = true;
  // A target without a joint can be moved only while paused; in a running game the hold is
  // dropped.
  if (!GOtarget || (!Time::Paused() && !trgJoint)) return ResetValues();

  if (trgJoint) trgJoint->SetTarget(Snapped(point));
  if (Time::Paused()) MovePaused(point);
}

void CameraMovementForPhone::MovePaused(Vec2 point) {
  GatherSelection(Snapped(GOtarget->Position()));
  // Read after GatherSelection, which may have made GOtarget the container.
  const Vec2 from = GOtarget->Position();
  {
    const CarryingHeldThings carrying(*GOtarget);
    // The offset keeps the grabbed spot under the finger. Taken at (5, 3) with its position at (4,
    // 1), the thing has an offset of (1, 2), so a finger at (7, 3) puts it at (6, 1) before
    // snapping.
    GOtarget->SetPosition(Snapped(point - mouseDifference));
  }
  if (auto* vehicle = GOtarget->Get<BaseVehicleController>())
    vehicle->MoveSlotsOnMoveParent(GOtarget->Position() - from);
  if (IsSeatingSomeone()) CheckVehicleSlots(*GOtarget);
  // Otherwise it would fly on with its old speed when the game resumes.
  if (trgRigidbody2D && !trgRigidbody2D->IsStatic()) trgRigidbody2D->SetVelocity({0, 0});
}

void CameraMovementForPhone::Rotate(const Touch& first, const Touch& second) {
  if (!GOtarget || !trgJoint || !trgRigidbody2D || trgRigidbody2D->IsStatic()) return;
  const bool isWeapon = GOtarget->tag == tag::kWeapon;
  wasDragged = true;

  const Properties* properties = GOtarget->Get<Properties>();
  // A weapon that someone has taken is not turned by the fingers, only pulled and fired.
  if (!properties || !properties->takenBy) {
    trgJoint->SetTarget(Snapped(WorldPoint(first.position)));
    // With a facing of -1, a finger straight to the left gives an aim to the right, thus angle 0
    // for a mirrored weapon.
    const Vec2 aim = (WorldPoint(second.position) - GOtarget->Position()) * GOtarget->Facing();
    trgAngle = SnappedAngle(isWeapon ? AngleOf(aim) : TwistedAngle(trgRigidbody2D->Rotation(), first, second));
  }
  if (!isWeapon) return;
  MoveObject(WorldPoint(first.position));
  FireBySpread(first, second);
}

void CameraMovementForPhone::RotatePaused(const Touch& first, const Touch& second) {
  if (!GOtarget) return;
  const Vec2 finger = WorldPoint(first.position);
  wasDragged = true;
  GatherSelection(finger);
  const CarryingHeldThings carrying(*GOtarget);
  GOtarget->SetAngle(SnappedAngle(TwistedAngle(GOtarget->Angle(), first, second)));
  // Measured anew, since the target may now be the container; with the old offset the next move
  // would jump.
  mouseDifference = finger - GOtarget->Position();
  // Without this, KeepAngle would turn it back to the angle from before the pause.
  if (trgAngle) trgAngle = GOtarget->Angle();
}

// The first call only notes the offset and returns the current angle, so nothing jumps. With the
// object at 10 and the fingers at 30 the offset is -20; fingers turned to 75 then give 55.
float CameraMovementForPhone::TwistedAngle(float currentAngle, const Touch& first, const Touch& second) {
  const float fingers = AngleOf(first.position - second.position);
  if (!angleDifference) angleDifference = currentAngle - fingers;
  return fingers + *angleDifference;
}

void CameraMovementForPhone::KeepAngle() {
  if (!trgAngle || !GOtarget || !trgRigidbody2D) return;
  trgRigidbody2D->SetAngularVelocity(0);
  trgRigidbody2D->MoveRotation(*trgAngle);
}

Vec2 CameraMovementForPhone::Snapped(Vec2 position) const { return snap ? Snap(position, snapScale) : position; }

float CameraMovementForPhone::SnappedAngle(float degrees) const {
  return snap ? Snap(degrees, rotationSnapScale) : degrees;
}

// The weapon and the container come first, because releasing the trigger needs GOtarget and
// wasActivated, which are cleared below. The selection itself is kept.
void CameraMovementForPhone::ResetValues() {
  DeactivateWeapon();
  CloseActivationButtons();
  DissolveContainer();
  DestroyGhosts();
  if (trgJoint) trgJoint->Remove();
  if (SlotController* seat = std::exchange(selectedVehicleSlot, nullptr)) seat->HideSlotSprites();
  if (capturedSelectZone) capturedSelectZone->Destroy();

  GOtarget = freezedObject = capturedSelectZone = nullptr;
  trgJoint = nullptr;
  trgRigidbody2D = nullptr;
  isDraging = canDrag = wasDragged = canRotate = wasActivated = false;
  rest.reset();
  angleDifference.reset();
  trgAngle.reset();
  rotationSpeed = 0;
}

}  // namespace kavit
