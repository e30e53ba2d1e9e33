#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Writes the whole scene to the automatic save now and then, while the settings ask for that.
class AutoSaveController final : public Component {
 public:
  /// The settings name it to the player.
  static constexpr int kDefaultIntervalInMinutes = 4;

  float autoSaveIntervalInMinutes = kDefaultIntervalInMinutes;  ///< Of game time.

 private:
  void OnStart() override;
};

}  // namespace kavit
