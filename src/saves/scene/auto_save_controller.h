#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Writes the whole scene to the automatic save now and then, while the settings ask for that.
class AutoSaveController final : public Component {
 public:
  float autoSaveIntervalInMinutes = 4;  ///< Of game time.

 private:
  void OnStart() override;
};

}  // namespace kavit
