/*
 * Lists the receiver's activation input and the sender's named outputs as buttons, and passes the
 * chosen pair of indices to onSelected. A button's Select stores its ID in the dialog, where the
 * dialog's own Select reads it on confirmation. Both ways out destroy the dialog, but Close takes
 * the rope with it.
 */
#include "machines/wiring/get_input_and_output_data.h"

#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text.h"
#include "machines/wiring/mechanic.h"

namespace kavit {

void GetInputAndOutputData::OnStart() {
  if (!inputMechanic || !outputMechanic) return Close();
  for (int id = 0; const GateData& input : inputMechanic->inputData) {
    if (input.dataName == Mechanic::kActivation) AddButton(input.dataName, id, true);
    ++id;
  }
  // The count includes outputs without a button, as an ID is a place in the full list: if the
  // second of three has no name, the third still gets ID 2.
  for (int id = 0; const GateData& output : outputMechanic->outputData) {
    if (!output.dataName.empty()) AddButton(output.dataName, id, false);
    ++id;
  }
  // Must follow AddButton, which sets the getData that a button's Select writes through.
  for (const Object* container : {leftContainer, rightContainer})
    if (const Object* first = container->Child(0)) first->Require<ConnectionButton>().Select();
}

void GetInputAndOutputData::AddButton(const std::string& label, int id, bool isInput) {
  Object& object = Instantiate(*defaultConnectionButton, {.parent = isInput ? leftContainer : rightContainer});
  object.name = (isInput ? "Input " : "Output ") + label;
  object.GetInChildren<Text>()->text = label;
  auto& button = object.Require<ConnectionButton>();
  button.getData = this;
  button.ID = id;
  button.isInput = isInput;
}

void GetInputAndOutputData::SelectButton(const Object& button) {
  for (const Object* sibling : button.Parent()->Children()) sibling->Require<Button>().selected = sibling == &button;
}

void GetInputAndOutputData::Select() {
  if (Destroyed()) return;
  if (!inputMechanic || !outputMechanic || !rope) return Close();
  Owner().Destroy();
  onSelected(inputID, outputID);
}

void GetInputAndOutputData::Close() {
  if (Destroyed()) return;
  Owner().Destroy();
  if (rope) rope->Destroy();
}

void ConnectionButton::Select() {
  (isInput ? getData->inputID : getData->outputID) = ID;
  GetInputAndOutputData::SelectButton(Owner());
}

}  // namespace kavit
