/*
 * Turns a person's physics into animator parameters at every frame, and passes the player's orders
 * on as triggers. Update reports the feet, then the lean, and only then calls IsRestrained, which
 * reads back the velocity, sway and angle just set.
 */
#include "people/animation_controller.h"

#include "core/body/properties.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "people/human_controller.h"
#include "people/part_tree.h"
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
  // Clears what was asked before, so that an order not yet taken up cannot fire after the new one.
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
  order.Set(*animator, float(animationIndex));
  if (grounded && grounded2) ReportFeet();
  if (!head || !lowerBody) return;
  ReportLean();
  restrained.Set(*animator, IsRestrained());
  onFire.Set(*animator, head->properties->isOnFire);
}

bool AnimationController::IsRestrained() {
  if (head->properties->attachetToSlot || head->properties->isOnFrozen) return true;
  // The search for a grip is dear in a crowd, and only matters to someone who is off balance.
  const bool calm = !velocity.Get(*animator) && !sway.Get(*animator) && !angle.Get(*animator);
  if (calm) return false;
  bool gripped = false;
  ForEachBelowPart<TargetJoint>(Owner(), [&](const TargetJoint&) { gripped = true; });
  return gripped;
}

void AnimationController::ReportFeet() {
  const Vec2 front = grounded->controller->rb->Velocity(), back = grounded2->controller->rb->Velocity();
  // The mean speed of both feet: 0.2 and 0.3 give 0.25, which counts as standing still, while 0.4
  // and 0.4 are reported as 0.4.
  velocity.Set(*animator, Beyond(kTremblingSpeed, (Length(front) + Length(back)) / 2));
  const bool stands = head && (Stands(grounded) || Stands(grounded2));
  // The head's sideways speed against the mean of the feet, positive towards where the person
  // faces. With the head at 1, the feet at 0.2 and 0.4 and Facing at 1, it is 0.7. One standing
  // foot is enough.
  const float ahead = stands ? (head->rb->Velocity().x - (front.x + back.x) / 2) * head->Owner().Facing() : 0;
  sway.Set(*animator, Beyond(kTremblingSpeed, ahead));
}

void AnimationController::ReportLean() {
  const auto carries = [](const IsOnGround* foot) { return Stands(foot) && foot->controller->IsJoinedToHead(); };
  const Object& top = head->Owner();
  // Stricter than the sway: both feet must stand and still be joined to the head, or the lean is 0
  // and no step is asked for.
  const float lean = carries(grounded) && carries(grounded2) ? top.Position().x - lowerBody->Owner().Position().x : 0;
  // Divided by the height scale, so that people of different sizes report the same posture alike.
  // The two step tests below use the undivided lean.
  angle.Set(*animator, Beyond(kTremblingLean, lean * top.Facing() / top.WorldScale().y));
  // Opposite signs let at most one of the two be true: a forward lean of 0.12 asks for a step
  // ahead, -0.12 for one back, and 0.2 for neither.
  walkAhead.Set(*animator, NeedsAStep(lean * top.Facing()));
  walkBack.Set(*animator, NeedsAStep(-lean * top.Facing()));
}

}  // namespace kavit
