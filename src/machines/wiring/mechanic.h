#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "engine/scene/object.h"

namespace kavit {

class Body;
class Joint;
class Mechanic;

/// One input or output of a machine, or one value of a chip's gate.
struct GateData {
  std::string dataName;  ///< Without a name, the player is not shown it.
  float value = 0;
  std::string text;
  Ref<Object> entity;
  Vec3 vector{0};
};

/// A wire, from an output of one machine to an input of another.
struct MechanicConnection {
  int inputID = 0;
  Ref<Mechanic> inputMechanic;  ///< The receiver.
  int outputID = 0;
  Ref<Mechanic> outputMechanic;  ///< The sender.
};

/// The base of every machine. Each step it does its work, then pushes its outputs along its wires.
class Mechanic : public Component, public IActive {
 public:
  static constexpr std::string_view kActivation = "activation";  ///< The name of input 0 and of output 0.

  float activationInput = 0;  ///< On above 0. Some kinds scale their effect by it.
  std::vector<GateData> inputData;
  std::vector<GateData> outputData;
  /// The wires that start here, oldest first. Each is shared with its view and its joint record.
  std::vector<std::shared_ptr<MechanicConnection>> connections;

  bool IsOn() const { return activationInput > 0; }
  /// Switches it on or off. A wire into it has the last word.
  void Active() override { activationInput = activationInput == 0 ? 1 : 0; }
  /// How many of its outputs a wire can start from.
  int NamedOutputCount() const;

 protected:
  /// A kind that overrides this calls it too.
  void OnCreate() override;
  /// A kind that replaces this sends nothing along its wires.
  void Step() override;

  /// Appends the kind's own inputs and outputs.
  virtual void AddInputData() {}
  /// The kind's work in one step: reads inputs, acts, writes outputs.
  virtual void GetOutputData() {}

  /// The wheel, handle or ram that hangs on the joint. Null once either is gone.
  static Body* MovingPart(const Joint* joint);
  /// Removes the machine if it has lost that part.
  void FallApartWithout(const Joint* joint);

 private:
  void TransferData(const MechanicConnection& connection) const;
};

}  // namespace kavit
