/*
 * Puts a loose item onto a body part and makes it one with that body. An overlap at the start or a
 * later collision leads to `PutOn`; `Attach` then strips the item of its joints, holder and body,
 * parents it to the part and stops it colliding with the person. `Record`, `FitAcross` and
 * `Soothe` use `wearer`, so they must come after `Attach`.
 */
#include "people/gear/worn_item.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "people/gear/first_aid.h"
#include "people/gear/wear.h"
#include "people/human_controller.h"

namespace kavit {
namespace {

constexpr float kWearVolume = 0.3f;
constexpr float kSoothedHealth = 10, kSoothedIntegrity = 100;
constexpr float kBoxInset = 0.06f;  ///< Keeps a wrapping's box within the part, which goes on taking the knocks.

}  // namespace

// Guards both ways of being put on. `Attach` sets `weared` and removes the body, so a worn item
// ignores further touches.
bool WornItem::IsLoose() const {
  const auto* body = Get<Body>();
  return !weared && body && !body->IsKinematic();
}

void WornItem::OnStart() {
  if (!IsLoose()) return;
  // Of two limbs that overlap, the player means the one that can be seen.
  const auto order = [](const HumanController& part) { return part.Owner().Require<SpriteRenderer>().sortingOrder; };
  HumanController* front = nullptr;
  for (const Collider* own : Owner().GetAll<Collider>()) {
    for (const Collider* other : Service<Physics>().OverlapCollider(*own)) {
      auto* part = other->Get<HumanController>();
      // The comparison is strict: of parts with orders 3, 5 and 5, the first 5 stays in front.
      if (part && FitsWhenSpawned(*part) && (!front || order(*part) > order(*front))) front = part;
    }
  }
  if (front) PutOn(*front);
}

void WornItem::OnCollisionEnter(const Collision& collision) {
  auto* part = collision.other.Get<HumanController>();
  if (part && !part->Destroyed() && IsLoose() && Fits(*part)) PutOn(*part);
}

void WornItem::OnDestroy() {
  if (!wearer) return;
  // One entry goes, not all with this id: {4, 4} becomes {4}, so a second copy on the same part
  // stays recorded.
  if (const int place = IndexOf(wearer->clothesIds, clothesId); place >= 0)
    wearer->clothesIds.erase(wearer->clothesIds.begin() + place);
}

void WornItem::Record(const Object& item) {
  clothesId = ObjectCatalogue::Instance().IdOf(item.Source());
  // Without a positive id there is no entry, and `PutBackOn`, which counts entries, returns false.
  if (clothesId > 0) wearer->clothesIds.push_back(clothesId);
}

void WornItem::Attach(HumanController& part, Vec2 localPosition) {
  CutLoose();
  // A tall hat would otherwise move the head's centre of mass, and upset the person's balance.
  part.rb->SetCenterOfMass(part.rb->CenterOfMass());

  Object& self = Owner();
  self.SetParent(&part.Owner(), Keep::LocalPose);
  self.SetLocalPosition(localPosition);
  self.SetLocalZ(-sortingPos);
  self.SetLocalAngle(0);
  // A scale of 1 lets the item take on the size of the part.
  self.SetLocalScale({1, 1});
  const auto& skin = part.Owner().Require<SpriteRenderer>();
  self.ForEachInChildren<Renderer>([&](Renderer& renderer) {
    if (renderer.sortingLayer == SortingLayer::Foreground) return;  // A fire.
    // With the layer and order of the skin, the depth set above is left to decide what covers
    // what.
    renderer.sortingLayer = skin.sortingLayer;
    renderer.sortingOrder = skin.sortingOrder;
  });
  if (auto* group = Get<SortingGroup>()) group->sortingOrder = skin.sortingOrder;

  PassThrough(part.PersonRoot());
  wearer = part;
  weared = true;
}

/// From its joints, from whoever holds it, and from its own body.
void WornItem::CutLoose() {
  auto& properties = Owner().Require<Properties>();
  if (auto* touch = CameraMovementForPhone::Find(); touch && touch->GOtarget == &Owner()) touch->GOtarget = nullptr;
  if (auto* hand = properties.takenBy ? properties.takenBy->Get<HumanController>() : nullptr)
    hand->ReleaseTakenObject();
  // The joints go before the body that they act on, and `properties` forgets each one while it
  // still exists.
  for (Joint* joint : Owner().GetAll<Joint>()) {
    properties.RemoveConstraint(joint);
    joint->Remove();
  }
  Owner().Require<Body>().Remove();
  properties.rb = nullptr;
  properties.freezed = false;
}

// The item is already a child of the part, so its own colliders turn up in `others`, hence the
// `other != own` test. Held things are gathered separately, as they need not be children of the
// hand.
void WornItem::PassThrough(const Object& person) {
  std::vector<Collider*> others = person.GetAllInChildren<Collider>();
  person.ForEachInChildren<HumanController>([&](const HumanController& part) {
    if (part.takenObj) part.takenObj->ForEachInChildren<Collider>([&](Collider& held) { others.push_back(&held); });
  });
  auto& properties = Owner().Require<Properties>();
  for (Collider* own : Owner().GetAll<Collider>())
    for (Collider* other : others)
      if (other != own) properties.AddCollidersIgnore(*own, *other);
}

// On a part 0.5 wide, an `overhang` of 0.1 gives a picture 0.6 wide and a box 0.44 wide.
void WornItem::FitAcross(float overhang, float height, float boxHeight) {
  const float width = wearer->Owner().Require<SpriteRenderer>().sprite.Size().x;
  Owner().Require<SpriteRenderer>().size = {width + overhang, height};
  auto& box = Owner().Require<BoxCollider>();
  box.SetSize({width - kBoxInset, boxHeight});
  box.SetOffset({0, 0});
  auto& properties = Owner().Require<Properties>();
  properties.GetOriginalSizes();
  properties.ResizeColliders();
}

void WornItem::Soothe() const {
  wearer->AddHealth(kSoothedHealth);
  wearer->AddIntegrity(kSoothedIntegrity);
}

void WornItem::PlayWearSound() const {
  GlobalSetting::PlaySound(Random::Pick(wearSounds), kWearVolume, nullptr, Owner().Position());
}

bool PutBackOn(HumanController& part, const Template& item) {
  // A file may name anything, a bomb included.
  if (!Prototype(item).GetInChildren<WornItem>(Inactive::Include)) return false;
  const size_t wornBefore = part.clothesIds.size();
  Object& copy = Instantiate(item, {.position = part.Owner().Position()});
  ObjectCatalogue::Instance().Mark(copy);
  // Pieces for other parts do not fit, so they stay under `copy` and go with it. Passing the
  // part's own `rootIndex` keeps a piece from being shredded on a severed limb.
  for (Wear* piece : copy.GetAllInChildren<Wear>()) piece->WearToObj(part, part.rootIndex);
  if (auto* dressing = copy.Get<FirstAid>()) dressing->WearToObj(part, false);
  // An attached dressing has the part as its parent and must stay. The root of a clothing item has
  // no parent, and its worn pieces have already left it.
  if (!copy.Parent()) copy.Destroy();
  return part.clothesIds.size() > wornBefore;
}

}  // namespace kavit
