#include <algorithm>

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/person_parts.h"

namespace kavit {
namespace {

constexpr float kBoneGive = 15;  ///< Degrees beyond its range at which a bone breaks.
constexpr float kIntegrityLostToBreak = 300;
constexpr float kSlack = 0.05f;      ///< How far the hinge must gape before `distJoint` takes any load.
constexpr float kSnapForce = 4000;   ///< The load that then tears the part off at once.
constexpr float kStrainSeconds = 1;  ///< The time over which a pull is averaged.

}  // namespace

void HumanController::JoinTo(Body& parent, const ConnectablePart& place) {
  distJoint = Owner().Add<DistanceJoint>();
  distJoint->SetMaxDistanceOnly(true);
  distJoint->SetDistance(kSlack);
  distJoint->SetBreakForce(isImmortal ? kUnbreakable : kSnapForce);
  hinge = Owner().Add<HingeJoint>();
  hinge->SetRestAngle(0);
  for (Joint* joint : std::initializer_list<Joint*>{distJoint, hinge}) {
    joint->Connect(parent, place.outPos);
    joint->SetConnectedAnchor(place.localPos);
  }
  localPartPos = place.localPos;
  localDistJointPos = place.outPos;
  isBoneBreak = true;
  strain = Vec2(0);
  ResolveBones();
}

void HumanController::ResolveBones() {
  if (isHead || !hinge) return;
  const bool intact = hinge->UseLimits();
  const Vec2 range = boneLimits * Owner().Facing();
  hinge->SetLimits(range.x, range.y);
  hinge->SetUseLimits(intact);
}

/// Degrees by which the hinge is beyond its range; negative within it.
float HumanController::Overbend() const {
  const float angle = hinge->JointAngle();
  return std::max(angle - hinge->UpperLimit(), hinge->LowerLimit() - angle);
}

void HumanController::TestBone() {
  isBoneBreak = !hinge->UseLimits();
  const bool skip = std::exchange(skipBoneBreakTestOnce, false);
  if (!skip && !isBoneBreak && Time::Scale() != 0 && Overbend() > kBoneGive) BreakBone();
}

void HumanController::BreakBone() {
  if (!hinge || isImmortal) return;
  if (isGoreOn) {
    ShowBlood(BoneBreak, Owner().Position());
    if (fxAudio)
      GlobalSetting::PlaySound(Random::Pick(fxAudio->breakSounds), kGoreVolume, &Owner(), Owner().Position());
  }
  hinge->SetUseLimits(false);
  isBoneBreak = true;
  health = 0;
  AddIntegrity(-kIntegrityLostToBreak);
}

void HumanController::HealBone() {
  if (isBoneBreak && !boneHeal.Running()) boneHeal = Start(BoneHeal());
}

Routine HumanController::BoneHeal() {
  do {
    co_await EndOfFrame();
  } while (!hinge || Overbend() >= 0);
  hinge->SetUseLimits(true);
  isBoneBreak = false;
}

/// The hinge is so stiff that only a jolt reaches `distJoint`. A steady pull is felt here. The tugs of being swung
/// about point all ways and cancel out, so a person can be flung by the arm and still be pulled apart.
void HumanController::FeelStrain() {
  if (!hinge || !distJoint || distJoint->BreakForce() == kUnbreakable) return;
  const Body* parent = hinge->ConnectedBody();
  if (!parent || !rb->IsAwake()) return;
  const Vec2 load = hinge->ReactionForce();
  const bool pulls = Dot(load, rb->Position() - parent->Position()) > 0;
  strain += ((pulls ? load : Vec2(0)) - strain) * (Time::kStep / kStrainSeconds);
  if (Length(strain) <= tearLoad) return;
  // A pose that closes on something strains the joints between the parts that press it as a pull would.
  if (Squeezes())
    strain = Vec2(0);
  else
    distJoint->Break();
}

bool HumanController::Squeezes() const {
  const Object& person = PersonRoot();
  std::vector<const Body*> below, above;
  person.ForEachInChildren<HumanController>([&](const HumanController& part) {
    if (part.rootIndex != rootIndex || !part.rb) return;
    std::vector<const Body*>& side = part.Owner().IsWithin(Owner()) ? below : above;
    for (const Collider* other : part.rb->Touching())
      if (const Body* body = other->AttachedBody(); body && body->IsDynamic() && !other->Owner().IsWithin(person))
        side.push_back(body);
  });
  return std::ranges::any_of(below, [&above](const Body* body) { return Contains(above, body); });
}

void HumanController::OnJointBreak(Joint& joint) {
  if (&joint == distJoint) {
    TearOff();
  } else if (&joint == slotJoint && HeadPart() && properties->attachetToSlot) {
    LeaveSeat();
    Log::Info("{}.OnJointBreak2D: {} is free", Owner().name, HeadPart()->Owner().name);
  }
}

void HumanController::TearOff() {
  HumanController* parent = ParentPart();
  if (blood > 0 && isGoreOn) {
    const Vec2 stump = ClosestPoint(Owner().TransformPoint(localDistJointPos));
    PlaySplat();
    if (CanBleed()) {
      AddWoundEffect(BiteEffect, stump, -90);
      ShowPuff(stump, -90);
    }
    if (parent) {
      const Vec2 joint = parent->Owner().TransformPoint(localPartPos);
      WoundAtJoint(joint);
      parent->WoundAtJoint(joint);
    }
  }
  BecomePiece();
}

/// For each frame without a hinge. Only a part that lost it in some other way than tearing, such as by being loaded
/// without it, is still in its place.
void HumanController::Separate() {
  KillSubtree();
  HumanController* parent = ParentPart();
  if (!parent) return;
  if (rootIndex == 0) {
    const Vec2 stump = parent->ClosestPoint(Owner().TransformPoint(localDistJointPos));
    Hit(stump, 10);
    parent->Hit(stump, 200, rb->Rotation() - 90);
  }
  BecomePiece();
}

void HumanController::BecomePiece() {
  DropJoints();
  Object& root = PersonRoot();
  // Its wounds may have burst it, or its parent.
  if (hasBurst || Owner().Parent() == &root) return;
  Owner().SetParent(&root);
  if (rootIndex == 0) SetRootIndex(root.ChildCount() - 1);
  if (headScript) headScript->CountOfControllers();
}

void HumanController::DropJoints() {
  for (Joint* joint : std::initializer_list<Joint*>{distJoint, hinge, frictionJoint})
    if (joint) joint->Remove();
  hinge = nullptr;
}

}  // namespace kavit
