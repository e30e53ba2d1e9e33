/*
 * Places a joint's handle each frame and shows it while it may be used. Update runs the common
 * steps and asks virtual methods when to offer the handle and where to put it.
 */
#include "input/joints/views/joint_handles.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/constraint_controller.h"

namespace kavit {
namespace {

/// A handle grows with the view, so that it is as easy to hit at any zoom.
constexpr float kScalePerViewSize = 0.35f;

}  // namespace

void JointHandle::Update() {
  // The loss of the handle is the signal to remove the whole view.
  if (!coll) return Owner().Destroy();
  const bool offered = IsOffered();
  if (offered) {
    coll->SetPose(HandlePosition(), 0);
    const Vec2 scale(kScalePerViewSize * Camera::Main()->orthographicSize);
    if (!NearlyEqual(coll->WorldScale(), scale)) coll->SetWorldScale(scale);
  }
  coll->SetActive(offered);
}

bool JointHandle::IsOffered() const { return Service<ConstraintController>().Uses(JointKind::Delete); }

Vec2 RopeCollider::HandlePosition() const {
  const std::vector<Vec2>& points = line->points;
  if (points.empty()) return Owner().Position();
  // Two points are averaged; from a curve of 7 points, the fourth, at index 3, is taken.
  return points.size() == 2 ? (points[0] + points[1]) / 2.0f : points[points.size() / 2];
}

bool PinCollider::IsOffered() const {
  const CameraMovementForPhone& touch = CameraMovementForPhone::Instance();
  return JointHandle::IsOffered() || (touch.capturedSelectZone && !touch.GOtarget);
}

Vec2 PinCollider::HandlePosition() const { return Owner().Position(); }

}  // namespace kavit
