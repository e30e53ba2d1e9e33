/*
 * Handles what the player can do with the thing in hand besides moving it: opens and closes its
 * buttons, activates it and fires it if it is a weapon. For two fingers the spread becomes a
 * strength, the slider shows it, and the threshold decides between pulling and releasing the
 * trigger. wasActivated carries over between calls, so that a release is sent only after a pull.
 */
#include "core/body/properties.h"
#include "core/interfaces.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/controls/slider.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/fireable.h"
#include "input/joints/constraint_controller.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

constexpr float kFiringStrength = 0.5f;

}  // namespace

// Never null: an object without a subtarget, or whose subtarget points nowhere, stands for itself.
Object& CameraMovementForPhone::GetTarget(Object& object) {
  const ISubtarget* part = object.Get<ISubtarget>();
  return part && part->Target() ? *part->Target() : object;
}

// The subtarget's Properties win; the object's own are the fallback.
Properties* CameraMovementForPhone::TryGetProperties(Object* target) {
  if (!target) return nullptr;
  Properties* properties = GetTarget(*target).Get<Properties>();
  return properties ? properties : target->Get<Properties>();
}

void CameraMovementForPhone::OfferActivationButtons() {
  const Properties* properties = TryGetProperties(freezedObject ? freezedObject : GOtarget);
  // Only a frozen object may borrow the Properties of its parent.
  if (!properties && freezedObject) properties = TryGetProperties(freezedObject->Parent());
  if (!properties || !properties->canBeActivated || !Service<ConstraintController>().LeavesGrabbing()) return;

  // Goes by the thing in hand alone, so a frozen weapon does not bring up the fire button.
  if (fireButton) fireButton->SetActive(GOtarget && GOtarget->Get<IFireable>());
  for (UISmoothSlide* panel : activationButtons)
    if (panel) panel->Open();
}

void CameraMovementForPhone::CloseActivationButtons() {
  for (UISmoothSlide* panel : activationButtons)
    if (panel && panel->IsOpened()) panel->Close();
}

void CameraMovementForPhone::CloseActivationButtonIfCantBeActive() {
  const Properties* properties = TryGetProperties(GOtarget);
  // A target without Properties leaves the panels as they are.
  if (properties && !properties->canBeActivated) CloseActivationButtons();
}

void CameraMovementForPhone::FireBySpread(const Touch& first, const Touch& second) {
  // Dividing by the screen size makes the strength independent of resolution. With a reach of 1, a
  // spread of 0.4 fills the slider to 0.8 and does not fire yet.
  const float spread = Length((second.position - first.position) / ScreenSize()) * second.Reach();
  ShowFireStrength(spread) ? ActivateWeapon() : DeactivateWeapon();
}

bool CameraMovementForPhone::ShowFireStrength(float strength) {
  showsFireStrength = true;
  shootingSlider->SetValue(strength / kFiringStrength);  // Full just as it fires.
  return strength >= kFiringStrength;
}

void CameraMovementForPhone::ActivateWeapon() {
  if (!GOtarget) return;
  wasActivated = true;
  // Dangling from one finger, it would spin under its own recoil.
  const Properties* properties = GOtarget->Get<Properties>();
  // Taken once, at the first pull, for KeepAngle to hold. An angle of 0 counts as set, because
  // trgAngle is an optional.
  if (!trgAngle && GOtarget->tag == tag::kWeapon && properties && !properties->takenBy) trgAngle = GOtarget->Angle();
  GOtarget->Send(&IFireable::PullTrigger);
}

void CameraMovementForPhone::DeactivateWeapon() {
  if (GOtarget && wasActivated) GOtarget->Send(&IFireable::ReleaseTrigger);
  wasActivated = false;
}

void CameraMovementForPhone::ActivateTarget() {
  if (GOtarget) ObjectsHelper::Activate(GetTarget(*GOtarget));
  if (freezedObject) ObjectsHelper::Activate(GetTarget(*freezedObject));
}

}  // namespace kavit
