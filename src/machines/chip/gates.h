#pragma once

#include <span>
#include <vector>

#include "machines/chip/connectors.h"

// The gates of a chip's diagram. They can hand values on, but the game never runs a diagram.

namespace kavit {

class Text;
class TextField;

/// A box in the chip editor, with the connectors that lie below its object.
class GateBehaviour : public Component {
 public:
  int kind = 0;  ///< Its template's place in `GlobalVSEditor::gateIDs`.
  std::vector<GateInput*> inputs;
  std::vector<GateOutput*> outputs;
  int localInputsCounter = 0;  ///< How many inputs have reported in this round.

  void TickReset() { localInputsCounter = 0; }
  /// Counts one more input, and starts a new round after the last.
  void UpdateStatus();

 private:
  void OnCreate() override;
};

/// A number, a vector or a text, according to what is typed into it.
class ConstantGate final : public GateBehaviour {
 public:
  Ref<TextField> inputField;
  GateData gateData;

  /// Reads the field.
  void OnEdit();
  void SendConstant() { outputs[0]->gateData = gateData; }

 private:
  void OnStart() override { OnEdit(); }
};

/// Shows what its input has received.
class DisplayGate final : public GateBehaviour {
 public:
  Ref<Text> text;

  /// Shows nothing without a wire.
  void Display();
};

/// Reads an output of a machine.
class InputValueGate final : public GateBehaviour {
 public:
  Ref<Mechanic> connectedMechanic;
  int inputId = 0;
  Ref<Text> text;

  void GetInput();

 private:
  void OnStart() override;
};

/// What the gates would do with the values that reach them, were a diagram run.
struct GateScripts {
  /// The sum of the first two inputs' values. An input that is not there adds nothing.
  static float Add(std::span<GateInput* const> inputs);
};

}  // namespace kavit
