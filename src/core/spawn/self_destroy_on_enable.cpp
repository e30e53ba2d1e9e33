#include "core/spawn/self_destroy_on_enable.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/undo_behaviour.h"

namespace kavit {

void SelfDestroyOnEnable::SelfDestroy() {
  if (!mustBeDestroyed) Owner().ReleaseChildren();
  for (Object* object : removeObjects)
    if (object) object->Destroy();
  Owner().Destroy();
}

void ReleaseLoadedGroup(Object& container) {
  ResizePropertiesColliders(container);
  std::vector<Ref<Object>> things;
  container.ForEachInChildren<Properties>([&](Properties& thing) { things.push_back(thing.Owner()); });
  GlobalSetting::Instance().undoBehaviour->AddElement(std::move(things));
  container.Require<SelfDestroyOnEnable>().SelfDestroy();
}

}  // namespace kavit
