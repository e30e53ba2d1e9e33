#include "input/joints/constraint_remover.h"

#include "core/body/properties.h"
#include "engine/log.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/scene/object.h"
#include "input/camera/camera_movement_for_phone.h"
#include "input/joints/constraint.h"
#include "input/joints/views/constraint_line_renderer.h"

namespace kavit {
namespace {

constexpr float kWildestChange = 10;  ///< Of velocity, within one step.

/// A brisk drag changes a velocity by more than that in every step, so putting the body back would nail it down. The
/// pull reaches through any chain of joints, so it does not matter what is held.
bool IsPlayerDragging() {
  const auto* touch = CameraMovementForPhone::Find();
  return touch && touch->GOtarget;
}

}  // namespace

void ConstraintRemover::OnStart() {
  line = Get<ConstraintLineRenderer>();
  if (!joint2D) return;
  lengthJoint = joint2D->As<LengthJoint>();
  if (constraintLocalPos && line && line->parent3)
    line->localPos3 = line->parent3->InverseTransformPoint(joint2D->Owner().TransformPoint(*constraintLocalPos));
}

void ConstraintRemover::Update() {
  if (!joint2D || !joint2D->ConnectedBody()) return Owner().Destroy();
  if (!lengthJoint || !line || !line->startDist || lengthJoint->Distance() == *line->startDist) return;

  lengthJoint->SetDistance(*line->startDist);
  if (Properties* properties = joint2D->Get<Properties>())
    for (Constraint& record : properties->constraints)
      if (record.joint == joint2D) record.distance = *line->startDist;
}

void ConstraintRemover::OnDestroy() {
  // A broken joint's handles are all empty by now, but their lifetimes still tell it from any other.
  if (Properties* properties = Owner().Parent() ? Owner().Parent()->Get<Properties>() : nullptr)
    std::erase_if(properties->constraints, [this](const Constraint& record) {
      return !record.mechCon && record.joint.Life() == joint2D.Life();
    });
  if (joint2D) joint2D->Remove();
}

void FixedJointStabilizer::OnStart() {
  if (constraintRemover->joint2D) body = constraintRemover->joint2D->AttachedBody();
  if (!body) return;
  lastPos = body->Position();
  lastVelocity = body->Velocity();
}

void FixedJointStabilizer::Step() {
  if (!body) return;
  if (Distance(body->Velocity(), lastVelocity) > kWildestChange && !IsPlayerDragging()) {
    Log::Info("crph!");
    body->SetVelocity({0, 0});
    body->Owner().SetPosition(lastPos);
  }
  lastVelocity = body->Velocity();
  lastPos = body->Position();
}

}  // namespace kavit
