/*
 * Gives each machine its activation gates and carries values along its wires. A step does the
 * kind's own work first, then refreshes output 0, then copies outputs directly into the receivers'
 * inputs.
 */
#include "machines/wiring/mechanic.h"

#include <algorithm>

#include "engine/physics/joint.h"

namespace kavit {
namespace {

bool HasIndex(const std::vector<GateData>& list, int index) { return index >= 0 && index < int(list.size()); }

}  // namespace

int Mechanic::NamedOutputCount() const {
  return int(std::ranges::count_if(outputData, [](const GateData& output) { return !output.dataName.empty(); }));
}

void Mechanic::OnCreate() {
  inputData = outputData = {{.dataName = std::string(kActivation)}};
  // Comes after the activation gates, so that appended ones leave index 0 to them.
  AddInputData();
}

void Mechanic::Step() {
  GetOutputData();
  outputData[0].value = activationInput;
  for (const auto& connection : connections) TransferData(*connection);
}

Body* Mechanic::MovingPart(const Joint* joint) { return joint ? joint->ConnectedBody() : nullptr; }

void Mechanic::FallApartWithout(const Joint* joint) {
  if (!MovingPart(joint)) Owner().Destroy();
}

void Mechanic::TransferData(const MechanicConnection& connection) const {
  Mechanic* receiver = connection.inputMechanic;
  if (!receiver || !HasIndex(receiver->inputData, connection.inputID) || !HasIndex(outputData, connection.outputID))
    return;
  const GateData& sent = outputData[connection.outputID];
  GateData& received = receiver->inputData[connection.inputID];
  // The name is not copied, since it labels the receiver's own gate.
  received.value = sent.value;
  received.text = sent.text;
  received.entity = sent.entity;
  received.vector = sent.vector;
  // Runs for a wire into any input, so a receiver switched on by hand goes off again if its input
  // 0 holds 0.
  receiver->activationInput = receiver->inputData[0].value;
}

}  // namespace kavit
