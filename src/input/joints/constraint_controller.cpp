/*
 * Turns one finger's gesture into the work of the selected tool. Update follows the finger from
 * touch to lift: the start notes the thing below and may create a preview, movement updates the
 * preview and the tint, and the lift joins, deletes, activates or gives the ball. Each gesture
 * ends in EndGesture, which clears the tint, the preview and the finger. Points on things are kept
 * in the space of the thing, so they stay right if it moves meanwhile.
 */
#include "input/joints/constraint_controller.h"

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/editing/object_puff.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "core/messages.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "engine/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/views/line_views.h"
#include "input/picking.h"
#include "input/rotate_object.h"
#include "machines/wiring/mechanic.h"

namespace kavit {
namespace {

constexpr Color kDeleteTint{1, 0, 0, 1};
constexpr Color kJoinTint{0, 1, 1, 1};

Vec2 WorldPoint(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

bool IsNonInteractive(const Collider& collider) {
  const NonInteractive* mark = collider.Get<NonInteractive>();
  return mark && mark->isNonInteractive;
}

/// The main object of the body that the collider is part of; null where the tool has no say. A wire takes a
/// wheel or a handle for its machine, and nothing that is not a machine, so that it neither starts nor lights up
/// where it could not join.
Object* ThingOf(const Collider* collider, JointKind kind) {
  if (!collider || IsNonInteractive(*collider)) return nullptr;
  if (kind == JointKind::Wire) {
    auto* machine = collider->Owner().GetInParents<Mechanic>();
    return machine ? &machine->Owner() : nullptr;
  }
  return ObjectsHelper::GetActualMainGO(&collider->AttachedBody()->Owner());
}

/// What lies behind `first` for a pin to go into; null for the world.
Object* PinPartner(const Object& first, Vec2 point) {
  // Passes over colliders without a body, the first object's own body and the scene's bounds, and
  // takes the next that is left.
  for (const Collider* collider : Service<Physics>().OverlapPoint(point, QueryFilter::SolidOnly())) {
    const Body* body = collider->AttachedBody();
    if (!body || body == first.Get<Body>()) continue;
    if (body->Owner().Root().tag != tag::kBound) return &body->Owner();
  }
  return nullptr;
}

void ActivateByToolButton(Object& target) {
  // Looks below the subtarget for something made for the tool; failing that, the target itself
  // gets the general message.
  if (IActivatable* activatable = CameraMovementForPhone::GetTarget(target).GetInChildren<IActivatableByTool>()) {
    activatable->ChangeActiveState();
  } else {
    target.Send(&IActive::Active);
  }
}

}  // namespace

void ConstraintController::Activate(JointKind kind) {
  Log::Info("{}.ConstraintController.Activate: oldTool {} activated", Owner().name, int(kind));
  isActive = true;
  selectedID = kind;
}

void ConstraintController::Deactivate() {
  Log::Info("{}.ConstraintController.Deactivate: oldTool deactivated", Owner().name);
  isActive = false;
  // Needed here, since an inactive tool no longer looks at touches and would leave the preview and
  // tint behind.
  EndGesture();
}

Object* ConstraintController::RotationBallTarget() const {
  // Also null when the ball is still there but its object is gone.
  return thisBall ? thisBall->Require<RotateObject>().trg.Ptr() : nullptr;
}

void ConstraintController::Update() {
  // Stands before the return below, so that the ball also goes when the tool is deactivated.
  if (thisBall && !Uses(JointKind::RotationBall)) thisBall->Destroy();
  // The preview and trg were chosen for the old kind and do not fit the new one.
  if (fingerId && selectedID != gestureKind) EndGesture();
  if (!isActive || selectedID == JointKind::None) return;

  for (const Touch& touch : Service<Input>().Touches()) {
    if (!fingerId && touch.phase == TouchPhase::Began) BeginGesture(touch);
    if (fingerId != touch.id) continue;
    // Has to come before EndGesture, which forgets trg and the finger.
    if (touch.phase == TouchPhase::Ended) FinishGesture(touch.position);
    touch.Lifted() ? EndGesture() : MoveGesture(touch.position);
  }
}

void ConstraintController::BeginGesture(const Touch& touch) {
  // The finger is not noted, so it is ignored until it touches down again, even if it slides off
  // the widget.
  if (IsPointerOverUIObject(touch.position)) return;
  fingerId = touch.id;
  gestureKind = selectedID;

  const Vec2 point = WorldPoint(touch.position);
  trg = ThingOf(PickCollider(point), selectedID);
  // The finger stays noted without a target, because deleting goes by what lies under it at the
  // lift.
  if (!trg || !Joins(selectedID)) return;
  posBegin = PointOn(*trg, point);
  preview = Instantiate(IsPin(selectedID) ? *pinPreview : *ropePreview);
  if (auto* line = preview->Get<RopePreviewRender>()) {
    line->parent1 = trg;
    line->localPos1 = posBegin;
  }
}

void ConstraintController::MoveGesture(Vec2 screenPoint) {
  // The ball shows no tint, and kinds other than Delete need something to start from.
  if (selectedID == JointKind::RotationBall || (!trg && selectedID != JointKind::Delete)) return Tint(nullptr);

  Vec2 point = WorldPoint(screenPoint);
  Object* under = IsPointerOverUIObject(screenPoint) ? nullptr : ThingOf(PickCollider(point), selectedID);
  Tint(under);
  if (!preview) return;
  // Snapped in the space of the thing below, as Join does for a second object, so the preview
  // shows where the end will sit.
  if (under) point = under->TransformPoint(PointOn(*under, point));
  if (auto* line = preview->Get<RopePreviewRender>()) {
    line->localPos3 = trg->InverseTransformPoint(point);
  } else {
    preview->SetPosition(point);
  }
}

void ConstraintController::FinishGesture(Vec2 screenPoint) {
  Tint(nullptr);
  const Vec2 point = WorldPoint(screenPoint);
  const Collider* collider = PickCollider(point);
  if (collider && IsNonInteractive(*collider)) return;
  Object* under = ThingOf(collider, selectedID);

  if (selectedID == JointKind::Delete) {
    // A second finger on the screen calls the deletion off.
    if (under && Service<Input>().TouchCount() == 1 && !IsPointerOverUIObject(screenPoint)) Delete(*under);
  } else if (!trg) {
    return;
  } else if (selectedID == JointKind::Activate) {
    ActivateByToolButton(trg->Root());
  } else if (selectedID == JointKind::RotationBall) {
    // The finger has to come up on the thing it went down on.
    if (under == trg) GiveRotationBall(*under);
  } else {
    // Coming up on the same thing counts as coming up on nothing, which ties it to the world.
    Join(*trg, under == trg ? nullptr : under, point);
  }
}

void ConstraintController::EndGesture() {
  Tint(nullptr);
  if (preview) preview->Destroy();
  preview = trg = nullptr;
  fingerId.reset();
}

void ConstraintController::Tint(Object* object) {
  if (object == lastGO) return;
  // One thing is tinted at a time. Its colour is put back before untinted is overwritten with that
  // of the next.
  ObjectsHelper::SetObjectSpriteColor(lastGO, untinted);
  lastGO = object;
  untinted = ObjectsHelper::GetObjectSpriteColor(object);
  ObjectsHelper::SetObjectSpriteColor(object, selectedID == JointKind::Delete ? kDeleteTint : kJoinTint);
}

Vec2 ConstraintController::PointOn(const Object& object, Vec2 worldPoint) const {
  // Snapping in local space makes the grid turn and move with the object.
  const Vec2 local = object.InverseTransformPoint(worldPoint);
  return CameraMovementForPhone::Instance().snap ? Snap(local, snapScale) : local;
}

void ConstraintController::Join(Object& first, Object* second, Vec2 worldPoint) {
  JointOrder order{
      .kind = selectedID, .first = first, .second = second, .startPoint = posBegin, .addToUndoHistory = true};
  if (IsPin(selectedID)) {
    // A pin joins what lies on top of each other at the point, so the second object passed in is
    // not used.
    order.second = PinPartner(first, worldPoint);
    order.endPoint = PointOn(first, worldPoint);
  } else if (second) {
    order.endPoint = PointOn(*second, worldPoint);
  } else {
    order.endPoint = first.InverseTransformPoint(worldPoint);
    // The difference between the point's places in the two spaces. A point at (2, 1) for the first
    // object and (12, 6) for the anchor gives (10, 5), which added to endPoint leads back to (12,
    // 6).
    order.positionAddition =
        GlobalSetting::Instance().defaultConstraintBody->InverseTransformPoint(worldPoint) - order.endPoint;
  }
  // Captures by value, because for a new wire it may run long after this method has returned.
  if (JoinEffect) order.onMade = [effect = JoinEffect, worldPoint] { Instantiate(*effect, {.position = worldPoint}); };
  AddConstraint(order);
}

void ConstraintController::Delete(Object& object) const {
  Object& root = object.Root();
  if (root.tag == tag::kEasterEgg) return;
  // A joint's view goes alone; for anything else the whole root is removed.
  Object* doomed = object.tag == tag::kConstraint ? &object : &root;
  // The puff is played while the object still exists.
  PlayPuffOverAll(*DeleteEffect, {&doomed, 1});
  ObjectsHelper::Remove(*doomed);
}

void ConstraintController::GiveRotationBall(Object& object) {
  Properties* properties = object.Get<Properties>();
  if (!properties) return;
  // Set even if the ball already belongs to this object, so a repeated gesture sets it afloat
  // again.
  properties->levitate = true;
  if (RotationBallTarget() == &object) return;

  // There is one ball at a time; giving it to another object replaces it.
  if (thisBall) thisBall->Destroy();
  thisBall = Instantiate(*rotationBall, {.parent = CameraMovementForPhone::Instance().mainCanvas});
  thisBall->SetSiblingIndex(0);
  thisBall->Require<RotateObject>().trg = object;
}

void ConstraintControllerInstaller::OnCreate() {
  // constraintController has to be set by now, as it is dereferenced here.
  SceneServices().Bind(*constraintController);
  GlobalSetting::Instance().defaultConstraintController = constraintController;
}

}  // namespace kavit
