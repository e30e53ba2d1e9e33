/*
 * Three small components: one zooms a camera and drags a gripped body or the view, one sets the
 * filter on the effects from the camera's zoom, and one tints and selects what enters a trigger.
 * In the first, a press decides in Grab what the gesture holds, and later updates carry it on
 * until the lift.
 */
#include "input/camera/camera_companions.h"

#include "core/objects_helper.h"
#include "engine/audio/mixer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/picking.h"

namespace kavit {
namespace {

constexpr float kMinZoom = 0.5f, kMaxZoom = 10;
constexpr Color kInZoneTint{0, 1, 0, 1};

void SetDistanceFilter(float hertz) {
  if (Mixer* mixer = FindService<Mixer>()) mixer->Group(MixerGroup::Effects).distanceLowPassHz = hertz;
}

}  // namespace

void CameraMovement::Update() {
  const Input& input = Service<Input>();
  Camera& camera = Owner().Require<Camera>();
  if (const auto zoom = input.Zoom())
    camera.orthographicSize = Clamp(camera.orthographicSize - zoom->notches * scrollSensitivity, kMinZoom, kMaxZoom);

  if (input.TouchCount() == 0 || input.Touches()[0].Lifted()) {
    if (trgJoint) trgJoint->Remove();
    mousePos.reset();
    return;
  }
  const Touch& touch = input.Touches()[0];
  const Vec2 point = camera.ScreenToWorld(touch.position);
  // A press on the interface grabs nothing and leaves mousePos empty, so dragging on from there
  // does not pan.
  if (touch.phase == TouchPhase::Began && !IsPointerOverUIObject(touch.position)) Grab(point);
  if (trgJoint) {
    trgJoint->SetTarget(point);
  } else if (mousePos) {
    // If 5 was grabbed and the pointer is now over 7, the camera goes back by 2, which puts 5
    // under the pointer again.
    Owner().SetPosition(Owner().Position() + *mousePos - point);
  }
}

void CameraMovement::Grab(Vec2 point) {
  mousePos = point;
  if (const Collider* collider = PickCollider(point)) trgJoint = Grip(collider->AttachedBody()->Owner(), point);
}

void CameraSoundEffect::Update() {
  // A size of 1 or less leaves the filter fully open; a size of 4 brings it to a quarter.
  SetDistanceFilter(Clamp01(1 / Owner().Require<Camera>().orthographicSize) * Mixer::kOpenHz);
}

void CameraSoundEffect::OnDisable() { SetDistanceFilter(Mixer::kOpenHz); }

void ZoneSelect::OnTriggerEnter(Collider& other, Collider&) {
  ObjectsHelper::SetObjectSpriteColor(&other.Owner(), kInZoneTint);
  if (auto* touch = CameraMovementForPhone::Find()) {
    // The highlight has to come off while the list still names the old objects.
    touch->CleanSelected();
    touch->selectedObjects = {other.Owner()};
  }
}

void ZoneSelect::OnTriggerExit(Collider& other, Collider&) {
  ObjectsHelper::SetObjectSpriteColor(&other.Owner(), kWhite);
}

}  // namespace kavit
