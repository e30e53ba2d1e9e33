#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace kavit {

class Button;
class Text;

/// Asks a yes-or-no question in a dialog over everything else. Either answer closes the dialog.
class OpenConfirmation final : public Component {
 public:
  const Template* confirmationObject = nullptr;  ///< See content/screens/confirmation.h.
  std::string confirmationText;                  ///< Empty keeps the dialog's own.
  /// They are copied by `Open`, and are not called once this component is gone.
  std::function<void()> confirmEvent;
  std::function<void()> refuseEvent;

  void Open();
};

/// The parts of a confirmation dialog, on its root.
class ConfirmationWindowLinks final : public Component {
 public:
  Ref<Button> confirmationButton;
  Ref<Button> noConfirmationButton;
  Ref<Text> confirmationText;
};

}  // namespace kavit
