#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Fills the live catalogue anew for each spawn menu: the built-in things, then the saves, then the loaded mods.
class SpawnMenuElementsController final : public Component {
 public:
  /// Lists the player's saves. One that cannot be read is logged and left out.
  void SetSavesList();
  /// Lists the mod that was loaded last.
  void AddLastMode();

 private:
  void OnCreate() override;
};

}  // namespace kavit
