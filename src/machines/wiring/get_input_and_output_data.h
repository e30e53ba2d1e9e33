#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace kavit {

class Mechanic;
class Template;

/// The dialog that asks which of a machine's outputs a new wire carries.
class GetInputAndOutputData final : public Component {
 public:
  // Set by the template.
  const Template* defaultConnectionButton = nullptr;
  Ref<Object> leftContainer, rightContainer;  ///< For the inputs and for the outputs.

  // Set by whoever opens it.
  Ref<Mechanic> inputMechanic;   ///< The receiver.
  Ref<Mechanic> outputMechanic;  ///< The sender.
  Ref<Object> rope;              ///< The wire's view, which cancelling destroys.
  /// Makes the connection. It is called at most once, and only while both machines and the view exist.
  std::function<void(int inputID, int outputID)> onSelected;

  int inputID = 0, outputID = 0;

  /// Confirms the choice.
  void Select();
  /// Cancels the wire.
  void Close();
  /// Shows `button` as the chosen one among its siblings.
  static void SelectButton(const Object& button);

 private:
  void OnStart() override;
  void AddButton(const std::string& label, int id, bool isInput);
};

/// One input or output in that dialog.
class ConnectionButton final : public Component {
 public:
  Ref<GetInputAndOutputData> getData;
  int ID = 0;  ///< Its place among all the machine's inputs or outputs.
  bool isInput = false;

  void Select();
};

}  // namespace kavit
