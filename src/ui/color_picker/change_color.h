#pragma once

#include "engine/scene/ref.h"

namespace kavit {

struct IColorChangeable;

/// Lets the player colour one thing in the colour picker: the thing shows each colour as it is picked, keeps it on OK
/// and goes back to its own on Cancel. Each context menu has one.
class ChangeColorController {
 public:
  /// The thing that the next picker colours.
  void Initialize(IColorChangeable& target);
  /// Starts on the thing's own colour. The picker goes on colouring it after the menu has gone.
  void ShowColorPicker() const;

 private:
  Ref<IColorChangeable> colorChangeable;
};

}  // namespace kavit
