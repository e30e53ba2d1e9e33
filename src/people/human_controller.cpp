#include "people/human_controller.h"

#include "core/body/material_class.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/animation/animation_clip.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "machines/vehicles/slot_controller.h"
#include "people/animation_controller.h"
#include "people/head.h"
#include "people/part_tree.h"
#include "people/person_parts.h"
#include "people/pixel.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

// Each a second.
constexpr float kDamageForgotten = 700;
constexpr float kHeadHealthLostToDeadTorso = 10;
constexpr float kIntegrityLostToDeadHead = 1000;

constexpr float kDropDelay = 0.5f;
constexpr float kRotStage = 0.01f, kFullyRotten = 0.4f;
constexpr int kStepsPerRotStage = 1000;

}  // namespace

void HumanController::OnCreate() {
  rb = Get<Body>();
  properties = Get<Properties>();
  pixel = Get<Pixel>();
  if (headScript) color = headScript->color;
  // Now, while the figure is whole: a loader takes the lost limbs off before it starts.
  for (const HumanController* child : ChildParts())
    if (const HingeJoint* joint = child->hinge)
      connectableParts.push_back({joint->ConnectedAnchor(), joint->Anchor(), child->partIndex});
}

void HumanController::OnEnable() { ResolveBones(); }

void HumanController::OnStart() {
  if (hinge) localPartPos = hinge->ConnectedAnchor();
  if (distJoint) localDistJointPos = distJoint->Anchor();
  color = BloodColor();
  isGoreOn = GlobalSetting::Instance().settings->Gore;
  lastHealth = health;
  ResolveBones();
  if (isImmortal && distJoint) {
    MakeFireProof();
    distJoint->SetBreakForce(kUnbreakable);
  }
  Owner().ForEach<Collider>([this](const Collider& collider) {
    const MaterialClass material = ClassOfMaterial(collider.MaterialName());
    canRot |= material == MaterialClass::Flesh || material == MaterialClass::Fruit;
  });
}

void HumanController::OnDestroy() {
  ReleaseTakenObject();
  if (headScript && !headScript->Destroyed()) headScript->CountOfControllers();
}

Object& HumanController::PersonRoot() const { return animController ? animController->Owner() : Owner().Root(); }

HumanController* HumanController::ParentPart() const {
  const Object* parent = Owner().Parent();
  return parent ? parent->Get<HumanController>() : nullptr;
}

std::vector<HumanController*> HumanController::ChildParts() const {
  std::vector<HumanController*> parts;
  for (const Object* child : Owner().Children())
    if (auto* part = child->Get<HumanController>(); part && !part->Destroyed()) parts.push_back(part);
  return parts;
}

HumanController* HumanController::HeadPart() const { return headScript ? headScript->humanController.Ptr() : nullptr; }

bool HumanController::IsJoinedToHead() const {
  const HumanController* head = HeadPart();
  return head && head->rootIndex == rootIndex;
}

Color HumanController::BloodColor() const { return headScript ? headScript->color : color; }

float HumanController::Integrity() const { return headScript ? headScript->integrity : 0; }

void HumanController::AddIntegrity(float amount) {
  if (headScript) headScript->integrity = Clamp(headScript->integrity + amount, 0, Head::kFullIntegrity);
}

void HumanController::KillSubtree() {
  // Asked for at every knock on a dead part and in every frame for a dead head, but only news the first time.
  if (health == 0 && deathPassedDown) return;
  health = 0;
  ForEachBelowPart<HumanController>(Owner(), [](HumanController& part) { part.health = 0; });
  deathPassedDown = true;
}

void HumanController::SetRootIndex(int index) {
  Owner().ForEachInChildren<HumanController>([index](HumanController& part) { part.rootIndex = index; });
}

void HumanController::LeaveSeat() {
  if (properties->attachetToSlot) properties->attachetToSlot->FreeSlotAndReturnHeadGO();
}

void HumanController::Update() {
  const float seconds = Time::Delta();
  if (isImmortal) Revive();
  // Back from the dead: the parts above it, still dead or not, take it again when they are next asked to.
  if (health > 0 && lastHealth == 0)
    for (HumanController* part = this; part; part = part->ParentPart()) part->deathPassedDown = false;
  if (lastTemperature != properties->temperature) ReactToCold();
  if (health == 0) FailWithTheHead();
  damageTicker = std::max(damageTicker - kDamageForgotten * seconds, 0.0f);

  if (hinge)
    TestBone();
  else if (!isHead)
    Separate();
  Bleed();
  if (!lastTakenObjects.empty()) ForgetReleasedObjects();

  // After the bleeding, so that a death by that counts too.
  if (isHead && health == 0 && lastHealth != 0) {
    LeaveSeat();
    ++GlobalSetting::Instance().settings->KillCount;
  }
  lastHealth = health;
  lastTemperature = properties->temperature;
  MarkDeath(health <= 0);
}

/// A dead torso takes the head with it, and a dead head the rest of the body.
void HumanController::FailWithTheHead() {
  HumanController* head = HeadPart();
  if (isHead)
    AddIntegrity(-kIntegrityLostToDeadHead * Time::Delta());
  else if (head && Owner().Parent() == &head->Owner())
    head->AddHealth(-kHeadHealthLostToDeadTorso * Time::Delta());
}

void HumanController::MarkDeath(bool newIsDeadState) {
  if (std::exchange(isDead, newIsDeadState) == newIsDeadState) return;
  // The living keep the give of their joints as it is, which their balance and the harm of a landing are struck with.
  // The dead can only lie still with their ropes off the pins.
  if (isHead)
    PersonRoot().ForEachInChildren<HumanController>([&](HumanController& part) {
      if (part.distJoint) part.distJoint->SetTiedAside(newIsDeadState);
    });
  HumanDeadStateChanged.Raise(newIsDeadState);
}

void HumanController::Step() {
  particleSpawnTicker = std::max(particleSpawnTicker - Time::kStep, 0.0f);
  if (health > 0 && !rb->IsStatic()) {
    if (isFlashed && headScript && !headScript->isFlashed) headScript->Flash();
    if (animController) HoldPose();
  }
  painRotationAddition = MoveTowards(painRotationAddition, 0, 1);
  if (health == 0) {
    if (takenObj && !dropOnDeath.Running() && GlobalSetting::Instance().settings->DropOnDeath)
      dropOnDeath = After(kDropDelay, [this] { ReleaseTakenObject(); });
    Rot();
  }
  FeelStrain();
}

void HumanController::Foresee(Phase phase, int depth) const {
  if (phase == Phase::Update) {
    // Testing the bone reads the hinge, and the cold the temperature.
    if (depth == 0) {
      hinge.Foresee(5);
      properties.Foresee(4);
    }
    return;
  }
  // Holding the pose and feeling the strain read both bodies, both joints and the animation.
  if (depth == 0) {
    rb.Foresee(5);
    hinge.Foresee(5);
    distJoint.Foresee(2);
    mainObj.Foresee(5);
    animController.Foresee(4);
    return;
  }
  if (const Body* body = rb) body->ForeseeMotion();
  if (const Joint* joint = hinge) joint->ForeseeMeasuring();
  if (const HumanController* main = mainObj) main->rb.Foresee(5);
}

void HumanController::HoldPose() {
  const AnimationController& animation = *animController;
  // The person's, and so looked up once for all that each part asks of it at each step.
  const AnimationClip* clip = animation.Clip();
  const auto plays = [clip](const std::string& name) { return clip && clip->name == name; };
  panicRotationAddition = plays(animation.panic) ? Clamp(panicRotationAddition + Random::Range(-0.4f, 0.4f), -2, 2) : 0;
  if (plays(animation.walk) && (Stands(grounded) || Stands(grounded2))) rb->AddForce({-rb->Velocity().x / 10, 0});

  if (rootIndex != 0 || !mainObj || mainObj->rootIndex != 0 || !clip) return;
  const bool firm = !rememberPos || animation.animationIndex > AnimationController::Sit || animation.animationDebug;
  const float target = mainObj->rb->Rotation() + restRotation * Owner().Facing();
  const float share = (firm ? 1 : 0.1f) * force * Time::kStep;
  rb->MoveRotation(LerpAngle(rb->Rotation(), target, share) + panicRotationAddition + restRotationAddition +
                   painRotationAddition);
}

void HumanController::Rot() {
  if (!canRot || !isGoreOn || rottenScale >= kFullyRotten || --rottenTicker > 0) return;
  rottenTicker = kStepsPerRotStage;
  rottenScale = MoveTowards(rottenScale, kFullyRotten, kRotStage);
  if (pixel) pixel->Rot(rottenScale);
}

}  // namespace kavit
