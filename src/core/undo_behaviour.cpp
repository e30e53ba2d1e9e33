/*
 * Takes back the newest step that still has something in the scene. Steps whose objects are all
 * gone are dropped on the way without ending the undo, so one press does not go to waste on them.
 */
#include "core/undo_behaviour.h"

#include <algorithm>
#include <ranges>

#include "core/editing/object_puff.h"
#include "core/objects_helper.h"
#include "engine/widgets/controls/control.h"

namespace kavit {

void UndoBehaviour::Undo() {
  bool removedAny = false;
  while (!removedAny && !history.empty()) {
    UndoContainer step = std::move(history.back());
    history.pop_back();
    // Dead references have to go first, as the list built next holds raw pointers that are used
    // unchecked.
    std::erase_if(step.obj, [](const Ref<Object>& object) { return !object || object->Destroyed(); });
    std::vector<Object*> doomed(step.obj.begin(), step.obj.end());
    if (removeEffect && !doomed.empty()) PlayPuffOverAll(*removeEffect, doomed);
    for (Object* object : doomed) ObjectsHelper::Remove(*object);
    removedAny = !step.obj.empty();
  }
}

bool UndoBehaviour::CanUndo() const {
  return std::ranges::any_of(history | std::views::reverse, [](const UndoContainer& step) {
    return std::ranges::any_of(step.obj, [](const Ref<Object>& object) { return object && !object->Destroyed(); });
  });
}

void UndoButton::Update() {
  if (undo) Owner().Require<Button>().interactable = undo->CanUndo();
}

}  // namespace kavit
