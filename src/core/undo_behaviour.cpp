#include "core/undo_behaviour.h"

#include "core/editing/object_puff.h"
#include "core/objects_helper.h"

namespace kavit {

void UndoBehaviour::Undo() {
  bool removedAny = false;
  while (!removedAny && !history.empty()) {
    UndoContainer step = std::move(history.back());
    history.pop_back();
    std::erase_if(step.obj, [](const Ref<Object>& object) { return !object || object->Destroyed(); });
    std::vector<Object*> doomed(step.obj.begin(), step.obj.end());
    if (removeEffect && !doomed.empty()) PlayPuffOverAll(*removeEffect, doomed);
    for (Object* object : doomed) ObjectsHelper::Remove(*object);
    removedAny = !step.obj.empty();
  }
}

}  // namespace kavit
