#include "people/animation_controller.h"

#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {

using namespace person_animation;

namespace {

constexpr float kTremblingSpeed = 0.3f, kTremblingLean = 0.05f;

/// Someone who stands still reports nothing, and so costs the animator nothing.
float Beyond(float trembling, float value) { return std::abs(value) > trembling ? value : 0; }

/// Far enough that a step is needed, and not so far that it would be too late.
bool NeedsAStep(float lean) { return lean > 0.1f && lean < 0.16f; }

}  // namespace

void AnimationController::Command(int order) {
  animationIndex = order == Sit || order == Walk ? order : None;
  for (const std::string_view trigger : {kSit, kWalkPermanently, kStopAnimation}) animator->ResetTrigger(trigger);
  animator->SetTrigger(order == Sit ? kSit : order == Walk ? kWalkPermanently : kStopAnimation);
}

bool AnimationController::HasClip() const { return Clip(); }

const AnimationClip* AnimationController::Clip() const { return animator ? animator->Current() : nullptr; }

bool AnimationController::IsPlaying(std::string_view clip) const { return animator && animator->IsIn(clip); }

void AnimationController::OnStart() {
  if (!animationName.empty()) animator->SetTrigger(animationName);
}

void AnimationController::Update() {
  if (Owner().ChildCount() == 0) return Owner().Destroy();
  animator->SetFloat(kOrder, float(animationIndex));
  if (grounded && grounded2) ReportFeet();
  if (!head || !lowerBody) return;
  ReportLean();
  animator->SetBool(kIsRestrained, IsRestrained());
  animator->SetBool(kIsOnFire, head->properties->isOnFire);
}

bool AnimationController::IsRestrained() const {
  if (head->properties->attachetToSlot || head->properties->isOnFrozen) return true;
  // The search for a grip is dear in a crowd, and only matters to someone who is off balance.
  const bool calm = !animator->GetBool(kVelocity) && !animator->GetBool(kSway) && !animator->GetBool(kAngle);
  return !calm && Owner().GetInChildren<TargetJoint>();
}

void AnimationController::ReportFeet() {
  const Vec2 front = grounded->controller->rb->Velocity(), back = grounded2->controller->rb->Velocity();
  animator->SetFloat(kVelocity, Beyond(kTremblingSpeed, (Length(front) + Length(back)) / 2));
  const bool stands = head && (Stands(grounded) || Stands(grounded2));
  const float sway = stands ? (head->rb->Velocity().x - (front.x + back.x) / 2) * head->Owner().Facing() : 0;
  animator->SetFloat(kSway, Beyond(kTremblingSpeed, sway));
}

void AnimationController::ReportLean() {
  const auto carries = [](const IsOnGround* foot) { return Stands(foot) && foot->controller->IsJoinedToHead(); };
  const Object& top = head->Owner();
  const float lean = carries(grounded) && carries(grounded2) ? top.Position().x - lowerBody->Owner().Position().x : 0;
  animator->SetFloat(kAngle, Beyond(kTremblingLean, lean * top.Facing() / top.WorldScale().y));
  animator->SetBool(kWalk, NeedsAStep(lean * top.Facing()));
  animator->SetBool(kWalkBackward, NeedsAStep(-lean * top.Facing()));
}

}  // namespace kavit
