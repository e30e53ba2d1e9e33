/*
 * Carries out the general actions of the context menu and answers the questions behind its
 * buttons. An action first settles what it acts on: the touched part, the target, its root, or the
 * selection. Switches take the new state from the target before they change anything, so a mixed
 * selection ends up alike. The selection, the followed object and the open resize cross are shared
 * state outside the menu, and outlast it.
 */
#include "ui/context_menu/object_actions.h"

#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/editing/attachment.h"
#include "core/editing/layer_menu.h"
#include "core/editing/object_group.h"
#include "core/editing/object_puff.h"
#include "core/editing/resize_cross.h"
#include "core/editing/set_object_transform.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "core/layers.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/scene/template.h"
#include "input/camera/camera_movement_for_phone.h"
#include "machines/melee/blade_script.h"
#include "machines/wiring/mechanic.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "props/breakable/breakable_base.h"
#include "props/lights/light_behaviour.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_file_name_apply.h"
#include "saves/scene/save_system.h"
#include "ui/color_picker/change_color.h"
#include "ui/context_menu/context_menu.h"
#include "ui/log/logger.h"

namespace kavit::menu_action {
namespace {

CameraMovementForPhone& Hands() { return CameraMovementForPhone::Instance(); }

/// The attached thing under the finger, or the target if that is one; else null.
Object* TouchedAttachment(const ContextMenu& menu) {
  // Climbs from the finger towards the root and stops at the first object with a `Body`, so an
  // attachment further up is not found.
  for (Object* object = menu.origin ? menu.origin : menu.trg; object && !object->Get<Body>(); object = object->Parent())
    if (object->Get<RigidBodyData>()) return object;
  return nullptr;
}

bool CanBeAttached(const Object& root) {
  return root.Get<Body>() && root.tag != tag::kRagdoll && !root.Get<Mechanic>() && !root.Get<BladeScript>();
}

void AttachSelection(Object& target) {
  std::vector<Object*> roots = RootsOf(ContextMenu::Selection());
  // A root that contains the target is dropped, since attaching it would make it a child of its
  // own descendant.
  std::erase_if(roots, [&](const Object* root) { return target.IsWithin(*root) || !CanBeAttached(*root); });
  if (roots.empty()) TellPlayer("First select the things to attach. People, machines and blades cannot be attached.");
  for (Object* root : roots) Attach(*root, target);
}

void DetachSelectionOr(Object& touched) {
  std::vector<Object*> things = ContextMenu::Selection();
  // A single selected thing does not count, so the touched part is let go instead. With two or
  // more, those that are attached go, and the touched part only if none of them is.
  if (things.size() < 2) things.clear();
  std::erase_if(things, [](const Object* thing) { return !thing->Get<RigidBodyData>(); });
  if (things.empty()) things = {&touched};
  for (Object* thing : things) Detach(*thing);
}

void Negate(Object& object) { object.SetLocalScale(object.LocalScale() * Vec2(-1, 1)); }

/// What the person holds goes along.
void MirrorPerson(Object& head) {
  std::vector<Object*> held;
  for (const HumanController* part : head.GetAllInChildren<HumanController>()) {
    // A thing that has a parent is skipped. This also covers one held by two hands: the first hand
    // has just become its parent, so it is listed once.
    if (!part->takenObj || part->takenObj->Parent()) continue;
    held.push_back(part->takenObj);
    part->takenObj->SetParent(&part->Owner());
  }
  Negate(head);
  // Each of these had no parent before, so null restores what was there.
  for (Object* thing : held) thing->SetParent(nullptr);
}

void SetCollides(Object& object, bool collides) {
  auto* properties = object.Get<Properties>();
  // The layer to return to is kept in `Properties`; without them collisions can be switched off
  // here but not on again.
  if (collides && !properties) return;
  const int newLayer = collides ? properties->layer : layer::kNoCollision;
  if (properties) properties->SetLayerWithPlainChildren(newLayer);
  object.SetLayer(newLayer);
  // Reaches direct children only, not their own children.
  for (Object* child : object.Children()) child->SetLayer(newLayer);
}

SetUIObjectPos* OpenCross() {
  const Object* resizer = GlobalSetting::Instance().resizer;
  auto* cross = resizer ? resizer->Get<SetUIObjectPos>() : nullptr;
  // A cross that is already closing counts as none, so a new one can open at once.
  return cross && !cross->Closing() ? cross : nullptr;
}

}  // namespace

void Parent(ContextMenu& menu) {
  // Detaching comes first: the selection is attached only if no attached part was touched.
  if (Object* attached = TouchedAttachment(menu)) {
    DetachSelectionOr(*attached);
  } else if (menu.trg->Get<Body>()) {
    AttachSelection(*menu.trg);
  }
}

bool ParentCheck(const ContextMenu& menu) { return TouchedAttachment(menu) != nullptr; }

void Copy(ContextMenu& menu) {
  if (GlobalSetting::Instance().saveSystem->SaveSelectionOr(menu.trg, kCopyName))
    TellPlayer("Copied. Drag \"Paste\" out of the Saves tab.");
}

void SaveContext(ContextMenu& menu, const Template& dialog) {
  auto& naming = Instantiate(dialog, {.parent = menu.Owner().Parent()}).Require<SaveFileNameApply>();
  naming.target = menu.trg;
  // The dialog may outlast the menu, so it holds a `Ref` and tests it before closing the menu.
  naming.onSaved = [asker = Ref(menu)] {
    if (asker) asker->Close();
  };
}

void Follow(ContextMenu& menu) {
  // There is one switch for the camera, not one for each object. Used on B while the camera
  // follows A, it stops following; a second use is needed to follow B.
  Hands().follow = !Hands().follow;
  Hands().followGO = Hands().follow ? menu.trg : nullptr;
}

bool FollowCheck(const ContextMenu&) { return Hands().follow; }

void Remove(ContextMenu& menu, const Template& deleteEffect) {
  // A constraint under the finger goes alone, and the selection stays as it is.
  if (menu.origin && menu.origin->tag == tag::kConstraint) return menu.origin->Destroy();

  std::vector<Object*> doomed = ContextMenu::Selection();
  // `doomed` was filled beforehand, so the things are still known after the selection is emptied.
  Hands().selectedObjects.clear();
  if (doomed.empty()) {
    Object& target = CameraMovementForPhone::GetTarget(*menu.trg);
    // For a part of a person the whole person goes, not just the limb.
    doomed = {target.Get<HumanController>() ? &target.Root() : &target};
    // Such an object sees to its own removal, so the usual way below is left out. This holds only
    // without a selection.
    if (auto* special = doomed.front()->Get<IDestroyableByContextMenu>()) {
      PlayPuff(deleteEffect, doomed);
      return special->Destroy();
    }
  }
  PlayPuffOverAll(deleteEffect, doomed);
  for (Object* object : doomed) ObjectsHelper::Remove(*object);
}

void Mirror(ContextMenu& menu) {
  const std::vector<Object*> selection = ContextMenu::Selection();
  // A selection is flipped as one temporary group, so its things change places as well as sides.
  // Without one, the target's whole root is flipped.
  Object& whole = selection.empty() ? menu.trg->Root() : GatherGroup(selection, menu.worldPoint);
  const std::vector<Head*> heads = whole.GetAllInChildren<Head>();
  // A lone person outside a vehicle is flipped by the head's object, together with what the hands
  // hold. With no head, several heads or a seated person, the whole is flipped and listeners are
  // told.
  if (heads.size() == 1 && !heads.front()->Owner().Require<Properties>().attachetToSlot) {
    MirrorPerson(heads.front()->Owner());
  } else {
    Negate(whole);
    for (const Object* object : menu.SelectionOrTarget())
      if (auto* listener = object->Get<IObjectActionListner>()) listener->OnObjectAction(ObjectAction::Flip);
  }
  whole.ForEachInChildren<HumanController>([](HumanController& part) { part.ResolveBones(); });
  // Comes last, because the search for body parts above goes through the group.
  if (!selection.empty()) DissolveGroup(whole);
}

void Freeze(ContextMenu& menu, const Template& freezeEffect, const Template& unfreezeEffect) {
  if (!menu.trg->Get<Body>()) return;
  // Read before the loop, which may freeze or thaw the target itself.
  const bool wasFrozen = FreezeCheck(menu);
  const std::vector<Object*> objects = menu.TargetWithItsSelection();
  PlayPuff(wasFrozen ? unfreezeEffect : freezeEffect, objects);
  for (Object* object : objects)
    if (Properties* properties = CameraMovementForPhone::TryGetProperties(object))
      wasFrozen ? properties->Unfreeze() : properties->Freeze();
}

bool FreezeCheck(const ContextMenu& menu) {
  const auto* body = menu.trg->Get<Body>();
  return body && body->IsStatic();
}

void Active(ContextMenu& menu) {
  // A selected target stands for the whole selection; otherwise only the target, or what it stands
  // for, is activated.
  if (menu.TargetIsSelected()) {
    for (const Object* object : ContextMenu::Selection()) object->Send(&IActive::Active);
  } else {
    ObjectsHelper::Activate(CameraMovementForPhone::GetTarget(*menu.trg));
  }
}

bool CanBeActivated(const ContextMenu& menu) {
  // Things without a light always pass; a light is refused once water has broken it.
  const auto* light = CameraMovementForPhone::GetTarget(*menu.trg).Get<LightBehaviour>();
  return !light || !light->IsBrokenByWater();
}

void ChangeColor(ContextMenu& menu) {
  auto* target = menu.trg->Get<IColorChangeable>();
  if (!target) return;
  menu.changeColorController.Initialize(*target);
  menu.changeColorController.ShowColorPicker();
}

void Gravity(ContextMenu& menu, const Template& gravityOn, const Template& gravityOff) {
  if (!menu.trg->Get<Properties>()) return;
  const bool falls = !GravityCheck(menu);
  const std::vector<Object*> objects = menu.TargetWithItsSelection();
  PlayPuff(falls ? gravityOn : gravityOff, objects);
  // Selected things without `Properties` are passed over, though the puff was given them too.
  for (const Object* object : objects)
    if (auto* properties = object->Get<Properties>()) properties->gravity = falls;
}

bool GravityCheck(const ContextMenu& menu) {
  const auto* properties = menu.trg->Get<Properties>();
  return properties && properties->gravity;
}

void NoCollide(ContextMenu& menu) {
  // The present answer serves as the new state: if the target does not collide now, `collides` is
  // true and everything gets its own layer back.
  const bool collides = NoCollideCheck(menu);
  for (Object* object : menu.TargetWithItsSelection()) SetCollides(*object, collides);
}

bool NoCollideCheck(const ContextMenu& menu) {
  const auto* properties = menu.trg->Get<Properties>();
  // With `Properties` the settled layer decides, not the one the object has at the moment.
  return (properties ? properties->SettledLayer() : menu.trg->Layer()) == layer::kNoCollision;
}

void Ignite(ContextMenu& menu) {
  if (!menu.trg->Get<Properties>()) return;
  const bool wasOnFire = IgniteCheck(menu);
  for (const Object* object : menu.TargetWithItsSelection()) {
    auto* properties = object->Get<Properties>();
    // Only things in the target's old state are switched. If the target burns and another does
    // not, the first is put out and the second is left alone.
    if (properties && properties->isOnFire == wasOnFire) wasOnFire ? properties->Extinguish() : properties->Ignite();
  }
}

bool IgniteCheck(const ContextMenu& menu) {
  const auto* properties = menu.trg->Get<Properties>();
  return properties && properties->isOnFire;
}

// Asks what was tapped, which may differ from the main object in `trg`.
bool CanBurn(const ContextMenu& menu) { return menu.properties && menu.properties->canBurn; }

void Breakable(ContextMenu& menu) {
  auto* breakable = menu.trg->Get<BreakableBase>();
  if (breakable) breakable->IsBreakable() ? breakable->SetBreakable(false) : breakable->MakeBreakable();
}

bool BreakableCheck(const ContextMenu& menu) { return menu.trg->Require<BreakableBase>().IsBreakable(); }

void Resize(ContextMenu& menu, const Template& resizeCross) {
  // Both answers depend on the cross that is open now, so they are taken before it is closed.
  const bool onlyCloses = ResizeCheck(menu);
  // The selection is taken only if no cross was open. When one on another object is replaced, the
  // new cross gets the target alone.
  const bool takesSelection = !OpenCross() && menu.TargetIsSelected();
  if (SetUIObjectPos* old = OpenCross()) old->Close();
  if (onlyCloses) return;

  Object& resizer = Instantiate(resizeCross, {.parent = Hands().mainCanvas});
  resizer.SetSiblingIndex(0);
  GlobalSetting::Instance().resizer = resizer;
  auto& cross = resizer.Require<SetUIObjectPos>();
  if (takesSelection) {
    // Points at the live selection, so the cross also sees later changes to it.
    cross.trgObjects = &Hands().selectedObjects;
  } else {
    cross.trgObject = menu.trg;
  }
}

bool ResizeCheck(const ContextMenu& menu) { return OpenCross() && OpenCross()->trgObject == menu.trg.Ptr(); }

// Without `Properties` the answer is no.
bool IsUnseated(const ContextMenu& menu) { return menu.properties && !menu.properties->attachetToSlot; }

void OpenLayerEditor(ContextMenu& menu, const Template& layersEditor) {
  auto& editor = menu.OpenPanel(layersEditor).Require<LayerMenu>();
  editor.trg = menu.trg;
  if (menu.TargetIsSelected()) editor.trgs = Hands().selectedObjects;
}

void SetTransform(ContextMenu& menu, const Template& transformEditor) {
  menu.OpenPanel(transformEditor).Require<SetObjectTransform>().trg = menu.trg;
}

}  // namespace kavit::menu_action
