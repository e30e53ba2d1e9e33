#include "core/spawn/self_destroy_on_enable.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/undo_behaviour.h"

namespace kavit {

void SelfDestroyOnEnable::SelfDestroy() {
  if (!mustBeDestroyed)
    for (Object* child : std::vector(Owner().Children())) child->SetParent(nullptr);
  for (Object* object : removeObjects)
    if (object) object->Destroy();
  Owner().Destroy();
}

void ReleaseLoadedGroup(Object& container) {
  ResizePropertiesColliders(container);
  const std::vector<Object*>& things = container.Children();
  GlobalSetting::Instance().undoBehaviour->AddElement(std::vector<Ref<Object>>(things.begin(), things.end()));
  container.Require<SelfDestroyOnEnable>().SelfDestroy();
}

}  // namespace kavit
