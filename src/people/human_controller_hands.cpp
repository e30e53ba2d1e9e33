/*
 * Lets a hand pick up, hold and let go of things. `Active` switches between release and pickup:
 * the nearest fitting object is moved to the hand, pinned with two hinges and marked through
 * `takenBy`. Its colliders then ignore those of the person, and `lastTakenObjects` remembers this
 * beyond the release. `ForgetReleasedObjects` restores the collisions later, once nothing
 * overlaps.
 */
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kReach = 2;
constexpr float kTooHeavy = 3.5f;

bool AnyOverlap(const std::vector<Collider*>& some, const std::vector<Collider*>& others) {
  for (const Collider* one : some)
    for (const Collider* other : others)
      if (one->Overlaps(*other)) return true;
  return false;
}

}  // namespace

void HumanController::Active() {
  if (!hand) return;
  if (takenObj)
    ReleaseTakenObject();
  else
    PickupClosestObject();
}

Object* HumanController::ClosestTakeable() const {
  Object* closest = nullptr;
  float least = kUnlimited;
  for (const Collider* collider : Service<Physics>().OverlapCircle(Owner().Position(), kReach)) {
    Object& thing = collider->Owner().Root();
    const auto* thingProperties = thing.Get<Properties>();
    const auto* body = thing.Get<Body>();
    if (!thingProperties || !thingProperties->canBeTaken || !body || body->Mass() >= kTooHeavy) continue;
    // A thing held by this same person still counts, so one hand can take it from the other; what
    // somebody else holds is passed over.
    if (thingProperties->takenBy && !thingProperties->takenBy->IsWithin(PersonRoot())) continue;
    // Measured to the object's own position, not to the collider that was found, so the distance
    // may exceed `kReach`.
    if (const float distance = Distance(thing.Position(), Owner().Position()); distance < least) {
      least = distance;
      closest = &thing;
    }
  }
  return closest;
}

void HumanController::PickupClosestObject() {
  Object* thing = ClosestTakeable();
  if (!thing) return;
  const Object* grip = thing->Require<Properties>().grabTransform;
  if (!grip) grip = thing;
  // Shifts the whole object so that its grip lands on `grabTransform`: with the object at x 5, its
  // grip at 6 and the hand at 2, it goes to 5 + 2 - 6 = 1. This comes before `TakeObject`, which
  // pins the object where it then is.
  thing->SetPosition(thing->Position() + grabTransform->Position() - grip->Position());
  if (grip != thing) thing->SetZ(grabTransform->Z() - 1);
  TakeObject(*thing);
}

void HumanController::TakeObject(Object& obj) {
  auto* body = obj.Get<Body>();
  auto* thing = obj.Get<Properties>();
  if (!body || !thing) return;
  // Must come before the new object is stored, as it removes both hinges and clears `takenObj`.
  ReleaseTakenObject();
  takenObj = obj;
  thing->takenBy = Owner();

  // Two pins apart from each other keep it from turning in the hand.
  takenHinge1 = Owner().Add<HingeJoint>();
  takenHinge1->Connect(*body);
  takenHinge2 = Owner().Add<HingeJoint>();
  takenHinge2->Connect(*body, Owner().InverseTransformPoint(obj.Position()));

  // An object still listed has its ignores in place, so they are not added twice.
  if (!Contains(lastTakenObjects, &obj)) {
    lastTakenObjects.push_back(obj);
    const std::vector<Collider*> person = PersonRoot().GetAllInChildren<Collider>();
    for (Collider* own : obj.GetAllInChildren<Collider>(Inactive::Include))
      for (Collider* other : person) thing->AddCollidersIgnore(*own, *other);
  }
  thing->UpdateIgnores();
  if (thing->isOnFire) properties->Ignite();
}

void HumanController::ReleaseTakenObject() {
  if (takenHinge1) takenHinge1->Remove();
  if (takenHinge2) takenHinge2->Remove();
  auto* thing = takenObj ? takenObj->Get<Properties>() : nullptr;
  // The other hand may have taken the object since, and its mark must stay.
  if (thing && thing->takenBy == &Owner()) thing->takenBy = nullptr;
  takenObj = nullptr;
}

/// What was let go of collides with the person again once it is clear of the body.
void HumanController::ForgetReleasedObjects() {
  std::erase_if(lastTakenObjects, [this](const Ref<Object>& object) {
    auto* thing = object ? object->Get<Properties>() : nullptr;
    if (!thing) return true;
    if (object.Ptr() == takenObj || (thing->takenBy && thing->takenBy->IsWithin(PersonRoot()))) return false;
    const std::vector<Collider*> own = object->GetAllInChildren<Collider>(Inactive::Include);
    const std::vector<Collider*> person = PersonRoot().GetAllInChildren<Collider>();
    if (AnyOverlap(own, person)) return false;
    for (Collider* one : own)
      for (Collider* other : person) thing->RemoveCollidersIgnore(*one, *other);
    return true;
  });
}

}  // namespace kavit
