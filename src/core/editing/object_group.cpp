/*
 * Gathers objects below one container for editing, and lets them out again. It moves roots and not
 * the objects themselves, so no tree is torn apart, and two objects of one tree count once.
 */
#include "core/editing/object_group.h"

#include <unordered_set>

#include "core/tags.h"
#include "engine/scene/scene.h"

namespace kavit {

std::vector<Object*> Existing(std::span<const Ref<Object>> objects) {
  std::vector<Object*> existing;
  for (Object* object : objects)
    if (object && !object->Destroyed()) existing.push_back(object);
  return existing;
}

std::vector<Object*> RootsOf(std::span<Object* const> objects) {
  std::vector<Object*> roots;
  std::unordered_set<const Object*> met;
  for (const Object* object : objects)
    if (met.insert(&object->Root()).second) roots.push_back(&object->Root());
  return roots;
}

Object& GatherGroup(std::span<Object* const> objects, Vec2 pivot) {
  Object& container = CurrentScene().Create("SelectedContainer");
  container.tag = tag::kContainer;
  // Placed while still empty, so that the move does not carry the objects along.
  container.SetPosition(pivot);
  for (Object* root : RootsOf(objects)) root->SetParent(&container);
  return container;
}

void DissolveGroup(Object& container) {
  // Loops over a copy, because each call takes a child out of the container's list.
  for (Object* root : std::vector(container.Children())) root->SetParent(nullptr);
  container.Destroy();
}

}  // namespace kavit
