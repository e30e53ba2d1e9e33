#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

/// Fills the live catalogue anew for each spawn menu: the built-in things, then the saves, then the loaded mods.
class SpawnMenuElementsController final : public Component {
 public:
  /// Lists the saves of a folder; empty is the player's own. One that cannot be read is logged and left out.
  void SetSavesList(const std::string& path = {});
  /// Lists the mod that was loaded last.
  void AddLastMode();

 private:
  void OnCreate() override;
};

}  // namespace kavit
