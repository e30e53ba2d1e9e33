/*
 * Replaces a broken thing with the pieces of a randomly chosen template. `Break` first frees the
 * children that should survive, then has `ReleaseFragments` create the pieces and `Launch` hand
 * each the motion and heat of the whole. The thing is marked broken and destroyed only after that,
 * since the pieces are built from its state.
 */
#include "props/breakable/breakable.h"

#include "core/body/auto_mass.h"
#include "core/body/body_components.h"
#include "core/body/fire_effect.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "online/achievements/achievement_counter.h"

namespace kavit {
namespace {

bool GoesWithItsParent(const Object& child) {
  constexpr std::string_view kTags[] = {tag::kEditor, tag::kParticle, tag::kDecal};
  return Contains(kTags, child.tag) || child.Get<FireEffect>() || child.Get<RigidBodyData>();
}

/// Fragments begin edge to edge, and would only push each other about.
void LetPassThroughEachOther(const std::vector<Collider*>& colliders) {
  // Each pair is taken once: three colliders give 1-0, 2-0 and 2-1.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = 0; j < i; ++j) colliders[i]->IgnoreCollision(*colliders[j]);
}

// Finds the first undo step that lists the thing, or null if there is no undo or no such step.
UndoContainer* UndoStepOf(const Object& thing) {
  UndoBehaviour* undo = GlobalSetting::Instance().undoBehaviour;
  if (!undo) return nullptr;
  for (UndoContainer& step : undo->history)
    if (Contains(step.obj, &thing)) return &step;
  return nullptr;
}

}  // namespace

void Breakable::Break(bool withExplosion) {
  if (IsBroken() || !IsBreakable()) return;
  if (paintOnBreak) PaintCloseObjects();
  LetGoOfChildren();
  PlayBreakSound();
  PlayBreakEffect();
  if (const Template* container = Random::Pick(gibsContainers)) ReleaseFragments(*container, withExplosion);
  SetBroken(true);
  Owner().Destroy();
  AnnounceBreak();
}

void Breakable::LetGoOfChildren() {
  // Works on a copy of the list, because letting a child go changes the original.
  for (Object* child : std::vector(Owner().Children())) {
    const bool isGrip = properties && properties->grabTransform == child;
    if (!isGrip && !GoesWithItsParent(*child)) child->SetParent(nullptr);
  }
}

void Breakable::ReleaseFragments(const Template& container, bool withExplosion) {
  const Object& self = Owner();
  Object& set =
      Instantiate(container, {.position = self.Position(), .angle = self.Angle(), .scale = self.WorldScale()});
  LetPassThroughEachOther(set.GetAllInChildren<Collider>());
  // The pieces must still be children of the set here: that is how they are found, and a blast
  // pushes them away from their parent's position.
  set.ForEachInChildren<Body>([&](Body& fragment) { Launch(fragment, withExplosion); });

  // A template without children is its own single fragment, so the set is then kept at the end
  // instead of destroyed.
  const std::vector<Object*> fragments = set.ChildCount() > 0 ? set.Children() : std::vector{&set};
  UndoContainer* undoStep = UndoStepOf(self);
  for (Object* fragment : fragments) {
    fragment->SetParent(nullptr);
    if (savableGibs) ObjectCatalogue::Instance().Mark(*fragment);
    // The pieces join the step that held the whole, so that the step covers them too.
    if (undoStep) undoStep->obj.push_back(fragment);
  }
  if (fragments.front() != &set) set.Destroy();
}

void Breakable::Launch(Body& fragment, bool withExplosion) const {
  // The blast that broke the thing may push the fragment before it has started.
  if (auto* mass = fragment.Get<AutoMass>()) mass->CalculateMass();
  // A piece of something burning starts out as burnt and as hot as the whole was.
  if (auto* state = fragment.Get<Properties>(); state && properties) {
    state->thisMaterial->burn = properties->thisMaterial->burn;
    state->temperature = properties->temperature;
  }
  if (const auto* whole = Get<Body>()) {
    fragment.SetVelocity(whole->Velocity());
    fragment.SetAngularVelocity(whole->AngularVelocity());
  }
  if (withExplosion) ApplyExplosionForce(fragment);
  fragment.AddImpulse(Direction(Random::Range(0, 360)) * Random::Range(0.3f, 0.5f));
  fragment.AddTorque(float(Random::Int(-10, 10)));
}

void Box::OnCreate() {
  Owner().Require<BreakableBase>().OnBroken.Subscribe(*this, [] { CountAchievement("achievement11"); });
}

}  // namespace kavit
