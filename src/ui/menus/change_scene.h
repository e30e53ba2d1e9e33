#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

/// Goes to another scene behind the wipe.
class ChangeScene final : public Component {
 public:
  std::string sceneName;
  float transitionTime = 0.45f;  ///< Real seconds until the wipe covers the screen and the scene is loaded.

  /// Runs to its end even if this component is destroyed meanwhile. A second call does nothing.
  void Change();

 private:
  bool changing = false;
};

class Exit final : public Component {
 public:
  void GameExit();
};

}  // namespace kavit
