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
  auto& release = container.Require<SelfDestroyOnEnable>();
  std::vector<Ref<Object>> things;
  const auto fit = [&](const Object& group) {
    group.ForEachInChildren<Properties>([&](Properties& thing) {
      thing.ResizeColliders();
      things.push_back(thing.Owner());
    });
  };
  if (release.mustBeDestroyed) {
    fit(container);
  } else {
    // Each thing is fitted as it is let out: a second walk through thousands would find none of the first in the cache.
    container.ReleaseChildren([&](const Object& thing) {
      if (thing.ActiveSelf() && !thing.Destroyed()) fit(thing);
    });
  }
  GlobalSetting::Instance().undoBehaviour->AddElement(std::move(things));
  release.SelfDestroy();
}

}  // namespace kavit
