/*
 * Keeps the physical state of one thing, or of one part of a larger thing: its body, material,
 * heat, joints and the things that it touches. `OnCreate` gathers the components and sets the
 * starting values that the later calls rely on. After that `Update` looks after gravity and heat
 * each frame, `Step` tracks the motion, and the collision callbacks maintain the list of
 * neighbours. A part without a body of its own passes freezing and unfreezing on to the root of
 * its object.
 */
#include "core/body/properties.h"

#include <algorithm>

#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "input/joints/constraint.h"
#include "input/joints/constraint_controller.h"
#include "people/gear/wear.h"
#include "people/human_controller.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

constexpr float kFireDamagePerSecond = 0.3f;

}  // namespace

Properties::Properties() = default;
Properties::~Properties() = default;

void Properties::OnCreate() {
  const Object& self = Owner();
  if (joints.empty()) GetJoints();
  // Looks at direct children only. A child with its own `Properties` answers for its own
  // colliders; `AutoMass` adds the ones listed here to this thing's mass.
  for (const Object* child : self.Children())
    if (!child->Get<Properties>())
      child->ForEach<Collider>([&](Collider& collider) { collidersInChildrenWithoutProperties.push_back(collider); });
  spriteRenderer = Get<SpriteRenderer>();
  if (!grabTransform) grabTransform = Owner();
  humanController = Get<HumanController>();
  splash = Get<Splash>();
  wearScript = Get<Wear>();
  GetRigidBody();

  temperature = lastTemperature = GlobalSetting::Instance().envorimentTemperature;
  SetMaterial();
  fireDamageSince = Time::Now();

  GetOriginalSizes();
  ResizeColliders();
  // Only its own body: a part that is merely created must not release the pinned thing that it belongs to.
  if (freezed) {
    Freeze();
  } else if (rb) {
    Unfreeze();
  }
  // Gives the first `Step` a position to compare with.
  lastPos = self.Position();
}

// Can be called again while the timer runs, as a second call changes nothing. A part created at
// 0.4 s that catches fire at 3.1 s is first hurt at 3.4 s, because the beat counts from its
// creation.
void Properties::HurtWhileBurning() {
  if (!humanController || fireDamage.Running()) return;
  // Armed only while it burns, as a crowd has thousands of parts; on the beat that it keeps from its creation.
  fireDamage = EverySince(fireDamageSince, 1, [this] {
    if (isOnFire && humanController) return humanController->Burn(kFireDamagePerSecond);
    // Reached once the fire is out or the person is gone. The timer then stops itself, and the
    // next call can arm it again.
    fireDamage.Cancel();
  });
}

void Properties::OnStart() {
  GetLayer();
  const auto& table = GlobalSetting::Instance().materialReflection;
  // A material that is not in the table leaves `reflection` at the value it had.
  if (const auto* collider = Get<Collider>())
    if (const auto entry = table.find(collider->MaterialName()); entry != table.end()) reflection = entry->second;
}

void Properties::Update() {
  if (resizable) thisMaterial->tiling = {std::abs(Owner().WorldScale().x), Owner().WorldScale().y};
  if (rb) UpdateGravity();
  UpdateHeat();
}

void Properties::Foresee(Phase phase, int depth) const {
  if (depth == 0) return rb.Foresee(5);
  // A step reads the velocity, a frame only what the body keeps of its own.
  if (const Body* body = rb; body && phase == Phase::Step) body->ForeseeMotion();
}

void Properties::Step() {
  // Has to come first, so that `lastVelocity` holds the value from the step before.
  lastVelocity = velocity;
  const Vec2 position = Owner().Position();
  if (!rb) {
    velocity = lastPos - position;
  } else if (!rb->IsStatic()) {
    velocity = rb->Velocity();
  }
  lastPos = position;
  if (isOnFire) LetRainPutOut();
}

void Properties::SetMaterial() {
  // Made even when there is no picture to put it on, because `Update` writes its tiling for
  // anything resizable. All the renderers below share this one material, so a change to it shows
  // on all of them.
  thisMaterial = MakeMaterial({.glowMap = meltMap, .seed = Random::Range(0, 1000)});
  if (!spriteRenderer || Owner().tag == tag::kVertexContext) return;
  Owner().ForEachInChildren<SpriteRenderer>(
      [this](SpriteRenderer& renderer) {
        // A part with `Properties` of its own heats and chars by itself.
        if (renderer.Owner().GetInParents<Properties>() == this && !Contains(materialIgnoreList, &renderer))
          renderer.material = thisMaterial;
      },
      Inactive::Include);
}

void Properties::SetGlowMap() {
  // Allows a call before `OnCreate` has made the material. If there is one already, only its map
  // is exchanged and its random seed stays.
  if (!thisMaterial) SetMaterial();
  if (meltMap) meltMap->filter = TextureFilter::Point;
  thisMaterial->glowMap = meltMap;
}

// Needs `rb`, which `Update` checks. A levitating thing is held still every frame, until the joint
// tool's rotation ball no longer targets it; the last line then clears `levitate`, and gravity
// returns on the next frame.
void Properties::UpdateGravity() {
  rb->SetGravityScale(gravity && !levitate ? 1 : 0);
  if (!levitate) return;
  rb->SetVelocity({0, 0});
  rb->SetAngularVelocity(0);
  const ConstraintController* jointTool = GlobalSetting::Instance().defaultConstraintController;
  levitate = jointTool && jointTool->RotationBallTarget() == &Owner();
}

// Null if this is the root itself or if the root has no `Properties`. That is what ends the
// recursion in `Freeze` and `Unfreeze`.
Properties* Properties::OtherRoot() const {
  auto* root = Owner().Root().Get<Properties>();
  return root == this ? nullptr : root;
}

// When the call is passed on to the root, `freezed` is set there and not on this part.
void Properties::Freeze() {
  if (rb) {
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    rb->SetType(BodyType::Static);
    freezed = true;
  } else if (Properties* root = OtherRoot()) {
    root->Freeze();
  }
}

void Properties::Unfreeze() {
  if (rb) {
    rb->SetType(BodyType::Dynamic);
    rb->WakeUp();
    freezed = false;
  } else if (Properties* root = OtherRoot()) {
    root->Unfreeze();
  }
}

void Properties::GetRigidBody() {
  // A body may have been removed and replaced since the last call, so a destroyed one is looked up
  // again.
  if (!rb || rb->Destroyed()) rb = Get<Body>();
}

void Properties::GetLayer() {
  // -1 means that no layer has been noted yet. Later calls keep the first one, even if the object
  // has since moved to another layer.
  if (layer == -1) layer = Owner().Layer();
}

void Properties::GetJoints() {
  if (!Get<Joint>()) return;
  joints.clear();
  Owner().ForEach<Joint>([this](Joint& joint) {
    // Joints that have a `Constraint` record are left out, so `joints` holds just those that the
    // thing has apart from its constraints.
    if (std::ranges::none_of(constraints, [&](const Constraint& record) { return record.joint == &joint; }))
      joints.push_back(joint);
  });
}

void Properties::RemoveConstraint(const Joint* joint) {
  const auto found = std::ranges::find_if(constraints, [&](const Constraint& record) { return record.joint == joint; });
  if (found != constraints.end()) constraints.erase(found);
}

void Properties::OnJointBreak(Joint& joint) { RemoveConstraint(&joint); }

void Properties::OnCollisionEnter(const Collision& collision) {
  auto* other = collision.other.Get<Properties>();
  if (!other) return;
  // Two things can touch with several pairs of colliders, and each pair reports its own contact.
  // They are counted under one entry, so `ScorchOnContact` runs when the touch begins and not for
  // every further pair.
  for (Neighbour& neighbour : propertiesInCollision) {
    if (neighbour.properties != other) continue;
    ++neighbour.contacts;
    return;
  }
  propertiesInCollision.push_back({other, 1});
  ScorchOnContact(*other, collision.contacts.front().point);
}

void Properties::OnCollisionExit(const Collision& collision) {
  const auto* other = collision.other.Get<Properties>();
  // The test also counts down, which works because `erase_if` applies it exactly once to each
  // entry. With two contacts, the first exit leaves 1 and the second removes the entry. Neighbours
  // that no longer exist are dropped on the way.
  std::erase_if(propertiesInCollision, [&](Neighbour& neighbour) {
    return !neighbour.properties || (neighbour.properties == other && --neighbour.contacts == 0);
  });
}

}  // namespace kavit
