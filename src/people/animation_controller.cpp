#include "people/animation_controller.h"

#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {

using namespace person_animation;

namespace {

/// Far enough that a step is needed, and not so far that it would be too late.
bool NeedsAStep(float lean) { return lean > 0.1f && lean < 0.16f; }

}  // namespace

void AnimationController::Command(int order) {
  animationIndex = order == Sit || order == Walk ? order : None;
  for (const std::string_view trigger : {kSit, kWalkPermanently, kStopAnimation}) animator->ResetTrigger(trigger);
  animator->SetTrigger(order == Sit ? kSit : order == Walk ? kWalkPermanently : kStopAnimation);
}

bool AnimationController::HasClip() const { return animator && animator->Current(); }

bool AnimationController::IsPlaying(std::string_view clip) const { return animator && animator->IsIn(clip); }

void AnimationController::OnStart() {
  if (!animationName.empty()) animator->SetTrigger(animationName);
}

void AnimationController::Update() {
  if (Owner().ChildCount() == 0) return Owner().Destroy();
  if (grounded && grounded2) {
    const float speeds = Length(grounded->controller->rb->Velocity()) + Length(grounded2->controller->rb->Velocity());
    animator->SetFloat(kVelocity, speeds / 2);
  }
  if (!head || !lowerBody) return;
  ReportLean();
  animator->SetBool(kIsOnFire, head->properties->isOnFire);
}

void AnimationController::ReportLean() {
  const auto carries = [](const IsOnGround* foot) { return Stands(foot) && foot->controller->IsJoinedToHead(); };
  const Object& top = head->Owner();
  const float lean = carries(grounded) && carries(grounded2) ? top.Position().x - lowerBody->Owner().Position().x : 0;
  animator->SetFloat(kAngle, lean / top.WorldScale().y);
  animator->SetBool(kWalk, NeedsAStep(lean * top.Facing()));
  animator->SetBool(kWalkBackward, NeedsAStep(-lean * top.Facing()));
}

}  // namespace kavit
