/*
 * Reuses switched-off instances, the last returned first, and instantiates the template only when
 * none is left.
 */
#include "engine/scene/object_pool.h"

#include "engine/scene/object.h"

namespace kavit {

Object& ObjectPool::Take(const Placement& placement) {
  std::erase_if(resting, [](const Ref<Object>& object) { return !object || object->Destroyed(); });
  if (resting.empty()) return Instantiate(*source, placement);
  Object& object = *resting.back();
  resting.pop_back();
  object.SetParent(placement.parent, Keep::LocalPose);
  placement.ApplyPose(object);
  object.SetActive(placement.active);
  return object;
}

void ObjectPool::Return(Object& object) {
  if (Contains(resting, &object)) return;
  // Listed before it is switched off, so a repeated Return during SetActive finds it and stops.
  resting.push_back(object);
  object.SetActive(false);
}

}  // namespace kavit
