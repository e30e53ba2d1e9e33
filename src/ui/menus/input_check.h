#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

/// The value of a sum of numbers, + - * / (or their typeset forms) and brackets. Empty unless it has a finite one.
std::optional<double> EvaluateSum(std::string text);

/// Makes the text field on its object a number field: when an edit ends, the sum typed there becomes its value, within
/// the limits, and anything else becomes "0".
class InputCheck final : public Component {
 public:
  Vec2 limits{0, 100};  ///< The least and the greatest.
  bool isDecimal = true;
  Event<const std::string&> onCheckEvent;  ///< With the field's new text.

  void Check();

 private:
  void OnCreate() override;
};

/// Makes the text field on its object a name field: up to 20 Latin letters, digits and blanks, and never none.
class InputFieldFoolTest final : public Component {
 public:
  std::string defaultText = "Untitled";
  Event<const std::string&> onChanged;  ///< With what is left of the text.

  /// After each edit.
  void Set();
  /// When editing ends.
  void EndSet();

 private:
  void OnCreate() override;
};

}  // namespace kavit
