#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace kavit {

class Mechanic;
class Template;
class Tutorial;

/// The window in which the player edits a machine's named inputs.
class MechanicDataMenu final : public Component {
 public:
  const Template* inputDataValue =
      nullptr;  ///< One row: a label and a number field, with a `SetInputData` on its root.
  Ref<Object> container;
  Ref<Tutorial> tutorial;  ///< Pops the window up and away.
  Ref<Mechanic> mechanic;  ///< Set by whoever opens it.

  /// Closes the window instead, if the machine is gone.
  void ChangeData(int index, float value);

 private:
  void OnStart() override;
};

/// One row of that window.
class SetInputData final : public Component {
 public:
  Ref<MechanicDataMenu> dataMenu;
  int index = 0;

  /// A text that is not a finite number changes nothing.
  void SetData(std::string_view text);
  /// Puts the machine's value into the field.
  void ShowValue();
};

}  // namespace kavit
