/*
 * Turns a target towards a dragged handle, fires weapons by the handle's distance, and lets
 * buttons ask for a turn. OnDrag stores an offset from the target; Update takes angle and strength
 * from it, and LateUpdate places the handle by it, so the handle follows a moving target.
 */
#include "input/rotate_object.h"

#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/widgets/layout/rect_transform.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/fireable.h"

namespace kavit {
namespace {

constexpr float kStrengthPerUnit = 0.25f;  ///< So a weapon fires once the handle is two units away.
constexpr float kButtonSpeed = 0.0001f;

}  // namespace

void RotateObject::OnCreate() {
  Owner().SetLocalScale({0, 0});
  ScaleTo(1);
}

void RotateObject::OnStart() {
  if (trg) positionAddition = trg->Right() * trg->Facing();
}

void RotateObject::Update() {
  if (!trg) return Owner().Destroy();
  if (trg->Get<Body>()) {
    // Where Facing is -1 the offset is mirrored first: a handle at (-1, 0) counts as (1, 0), which
    // is angle 0.
    const float turn = DeltaAngle(trg->Angle(), AngleOf(positionAddition * trg->Facing()));
    trg->SetAngle(trg->Angle() + turn);
  }
  if (trg->tag == tag::kWeapon)
    SetFiring(CameraMovementForPhone::Instance().ShowFireStrength(Length(positionAddition) * kStrengthPerUnit));
}

void RotateObject::LateUpdate() {
  if (trg)
    Owner().Require<RectTransform>().SetScreenPosition(
        Camera::Main()->WorldToScreen(trg->Position() + positionAddition));
}

void RotateObject::OnDrag(const PointerEvent& event) {
  if (trg) positionAddition = Camera::Main()->ScreenToWorld(event.position) - trg->Position();
}

void RotateObject::ScaleTo(float scale) {
  // Closing may interrupt the growth, and two tweens would both set the scale.
  StopTweens();
  Tween({.seconds = lerpTime, .ease = Ease::Linear, .time = TimeBase::Real},
        [this, from = Owner().LocalScale(), scale](float t) {
          Owner().SetLocalScale(Lerp(from, Vec2(scale), Smoothstep(t)));
        });
}

void RotateObject::SetFiring(bool firing) const {
  // Also reached from OnDestroy, when the target may already be gone.
  if (!trg) return;
  trg->ForEach<IFireable>([firing](IFireable& weapon) {
    if (weapon.FiresFromRotationBall()) firing ? weapon.PullTrigger() : weapon.ReleaseTrigger();
  });
}

void RotationButton::OnPointerUp(const PointerEvent&) {
  isRotating = false;
  rotationSpeed = 0;
}

void RotationButton::Step() {
  if (!isRotating || (anotherButton && anotherButton->isRotating)) return;
  // Hands on the speed set in the step before, so the first step of a press passes 0.
  CameraMovementForPhone::Instance().rotationSpeed = rotationSpeed;
  rotationSpeed = dir ? kButtonSpeed : -kButtonSpeed;
}

}  // namespace kavit
