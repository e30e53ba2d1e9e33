#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

/// On the container in which a saved group is loaded and placed.
class SelfDestroyOnEnable final : public Component {
 public:
  std::vector<Ref<Object>> removeObjects;  ///< They go with the container.
  bool mustBeDestroyed = false;            ///< So does all that it holds, as after a preview.

  /// Lets the children out into the scene, and destroys the container.
  void SelfDestroy();
};

/// Makes a loaded group, placed and switched on, a part of the scene: fits its colliders, makes it one undo step and
/// dissolves its container.
void ReleaseLoadedGroup(Object& container);

}  // namespace kavit
