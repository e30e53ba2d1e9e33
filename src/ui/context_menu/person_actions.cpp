/*
 * Gives orders to people and takes off what they wear. Orders go to the roots of the selection, or
 * of the target if nothing is selected, because the `AnimationController` is looked for there.
 * Worn things are found by a search that starts at the finger and widens.
 */
#include "ui/context_menu/person_actions.h"

#include "core/editing/object_group.h"
#include "people/animation_controller.h"
#include "people/gear/worn_item.h"
#include "people/human_controller.h"
#include "ui/context_menu/context_menu.h"
#include "ui/context_menu/object_actions.h"

namespace kavit::menu_action {
namespace {

void Command(const ContextMenu& menu, AnimationController::Order order) {
  for (const Object* root : RootsOf(menu.SelectionOrTarget()))
    if (auto* person = root->Get<AnimationController>()) person->Command(order);
}

// Accepts null, so callers can pass an `origin` that may be missing.
WornItem* IfWorn(const Object* object) {
  auto* item = object ? object->Get<WornItem>() : nullptr;
  return item && item->IsWorn() ? item : nullptr;
}

std::vector<WornItem*> WornAmong(const std::vector<Object*>& objects) {
  std::vector<WornItem*> items;
  for (const Object* object : objects)
    if (WornItem* item = IfWorn(object)) items.push_back(item);
  return items;
}

std::vector<WornItem*> WornAtTarget(const ContextMenu& menu) {
  // The finger comes before the target: touching a worn hat yields the hat alone, and the target's
  // children are searched only if neither is worn.
  for (const Object* object : {menu.origin.Ptr(), menu.trg.Ptr()})
    if (WornItem* item = IfWorn(object)) return {item};
  return WornAmong(menu.trg->Children());
}

}  // namespace

bool IsFreePerson(const ContextMenu& menu) { return TargetHas<HumanController>(menu) && IsUnseated(menu); }

bool WearsOrIsWorn(const ContextMenu& menu) { return !WornAtTarget(menu).empty(); }

void Kill(ContextMenu& menu) {
  // The main part is expected as the root's first child; roots without children, or with another
  // kind of first child, are passed over.
  for (const Object* root : RootsOf(menu.SelectionOrTarget()))
    if (auto* mainPart = root->Child(0) ? root->Child(0)->Get<HumanController>() : nullptr) mainPart->health = 0;
}

void Sit(ContextMenu& menu) { Command(menu, AnimationController::Sit); }

void Walk(ContextMenu& menu) { Command(menu, AnimationController::Walk); }

void StopAnimations(ContextMenu& menu) { Command(menu, AnimationController::None); }

void TakeOff(ContextMenu& menu) {
  const std::vector<WornItem*> selected = WornAmong(ContextMenu::Selection());
  // The list is complete before the first item comes off, so changes to the children cannot
  // disturb the loop.
  for (WornItem* item : selected.empty() ? WornAtTarget(menu) : selected) item->TakeOff();
}

}  // namespace kavit::menu_action
