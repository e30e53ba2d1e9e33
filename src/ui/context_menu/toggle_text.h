#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

class Text;

/// The label of a context-menu button that has two: `textOn` while `toggle` is set, as "Unfreeze" on a frozen thing.
class ToggleText final : public Component {
 public:
  std::string textOn;
  std::string textOff;
  bool toggle = false;
  Ref<Text> tex;

 private:
  void Update() override;
};

}  // namespace kavit
