/*
 * Moves an item of clothing from its shared root onto a person, piece by piece. The piece that is
 * touched runs `PutOn`, which hands `otherParts` to all pieces and sends each to the part of that
 * body which it fits; one that finds none goes to shreds. `WearToObj` attaches a piece before it
 * records and weighs it, as both of those work on the wearer.
 */
#include "people/gear/wear.h"

#include "core/body/auto_mass.h"
#include "core/global_setting.h"
#include "core/undo_behaviour.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "people/head.h"
#include "people/human_controller.h"

namespace kavit {

void Wear::OnStart() {
  if (Object* item = Owner().Parent(); item && !IsWorn()) {
    otherParts.assign(item->Children().begin(), item->Children().end());
    otherParts.push_back(item);
  }
  // Last, since it may put the item on at once, and `PutOn` copies `otherParts` to the other
  // pieces.
  WornItem::OnStart();
}

/// A piece that has been taken out of its item fits nothing.
bool Wear::Fits(const HumanController& part) const { return part.partIndex == wearIndex && Owner().Parent(); }

void Wear::PutOn(HumanController& touched) {
  if (!Time::Paused()) PlayWearSound();
  Object& item = *Owner().Parent();
  if (UndoBehaviour* undo = GlobalSetting::Instance().undoBehaviour)
    undo->AddElement({item.Children().begin(), item.Children().end()});
  for (Wear* piece : item.GetAllInChildren<Wear>()) {
    piece->otherParts = otherParts;  // It may not have started yet.
    piece->WearToParent(touched);
  }
  // The worn pieces have moved to their body parts by now, so this does not take them along.
  item.Destroy();
}

void Wear::WearToParent(const HumanController& touched) {
  for (HumanController* part : touched.PersonRoot().GetAllInChildren<HumanController>())
    if (Fits(*part)) return WearToObj(*part, touched.rootIndex);
  Shred();
}

void Wear::WearToObj(HumanController& part, int rootIndex) {
  // `Attach` requires a body to remove, so a piece without one is left as it is.
  if (!Fits(part) || !Get<Body>()) return;
  if (rootIndex != part.rootIndex) return Shred();
  onWear.Raise(part);
  // Taken before `Attach`, which makes the body part the parent.
  const Object& item = *Owner().Parent();
  Owner().name += item.name;
  Attach(part, posApplier);
  Record(item);
  Weigh(massAddition);
}

// What goes on must come off: a `massAddition` of 2 is undone with -2 in `OnDestroy`. Where there
// is an `AutoMass`, the change goes in there, to be part of its sum.
void Wear::Weigh(float mass) const {
  if (auto* autoMass = Wearer()->Get<AutoMass>()) {
    autoMass->massAddition += mass;
    autoMass->CalculateMass();
  } else if (Body* body = Wearer()->rb) {
    body->SetMass(body->Mass() + mass);
  }
}

void Wear::Update() {
  if (Wearer() && !Wearer()->Get<Body>()) Shred();
}

void Wear::Shred() {
  Object& self = Owner();
  if (PartBreak) {
    Instantiate(*PartBreak, {.position = self.Position(), .angle = self.Angle(), .scale = self.WorldScale()})
        .Require<ParticleSystem>()
        .ChangeSettings()
        .shape.sprite = self.Require<SpriteRenderer>().sprite;
  }
  self.Destroy();
}

void Wear::TakeOff() {
  for (Object* piece : otherParts)
    if (piece) piece->Destroy();
  Owner().Destroy();
}

void Wear::OnDestroy() {
  if (Wearer() && !Wearer()->Destroyed()) Weigh(-massAddition);
  WornItem::OnDestroy();
}

void SpaceHelmetEffect::OnCreate() {
  Owner().Require<Wear>().onWear.Subscribe(*this, [this](HumanController& part) {
    // Null if the helmet went onto a part without a `Head`; then nothing is switched on or off.
    head = part.Get<Head>();
    if (head) head->canBreathUnderWater = true;
  });
}

void SpaceHelmetEffect::OnDestroy() {
  if (head) head->canBreathUnderWater = false;
}

}  // namespace kavit
