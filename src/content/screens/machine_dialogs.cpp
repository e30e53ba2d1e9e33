/*
 * Builds two dialogs for machines: one pairs an input of the receiver with an output of the
 * sender, the other lists a machine's parameters. Both leave their columns empty and give their
 * component the template for a single entry, `kWireEnd` or `kParameterRow`, to fill them with.
 */
#include "content/screens/machine_dialogs.h"

#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "machines/wiring/get_input_and_output_data.h"
#include "machines/wiring/mechanic_data_menu.h"
#include "ui/windows/tutorial.h"

namespace kavit {
namespace {

using namespace ui;

// clang-format off
const Template kWireEnd{"Wire end", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& button = root.Add<ConnectionButton>();
  TextButton("Value", [&button] { button.Select(); }).BuildOn(root);
  return root;
}};

const Template kParameterRow{"Parameter", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  // The field passes on its text as typed, so turning it into a number, and coping with an empty
  // field, falls to `SetData`.
  auto& row = root.Add<SetInputData>();
  Setting("Value", NumberField("Value", {}, [&row](const std::string& text) { row.SetData(text); })).BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace

// clang-format off
const Template kWireDialog{"Wire dialog", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& dialog = root.Add<GetInputAndOutputData>();
  dialog.defaultConnectionButton = &kWireEnd;
  // Shared by the dialog's own close control and the Cancel button, so both end the same way.
  const Action cancel = [&dialog] { dialog.Close(); };
  Modal(Dialog("Connect the wire", cancel, {
      Row({
          Card({Caption("Into the receiver"), Column().Into(dialog.leftContainer)}).Grow(),
          Icon("arrow_back"),
          Card({Caption("From the sender"), Column().Into(dialog.rightContainer)}).Grow(),
      }).Items(Align::Stretch),
      ButtonRow({TextButton("Cancel", cancel), TextButton("Connect", [&dialog] { dialog.Select(); }).Primary()}),
  })).BuildOn(root);
  return root;
}};

// Closing goes through the `Tutorial` on the same root instead of destroying the root directly.
// `close` looks up `menu.tutorial` only when pressed, so that field must stay set while the dialog
// is open. There is no Modal around this dialog, unlike the one for wires.
const Template kMachineParameters{"Machine parameters", [](Scene& scene) -> Object& {
  Object& root = scene.Create();
  auto& menu = root.Add<MechanicDataMenu>();
  menu.inputDataValue = &kParameterRow;
  menu.tutorial = root.Add<Tutorial>();
  const Action close = [&menu] { menu.tutorial->Close(); };
  Dialog("Parameters", close, {Column().Into(menu.container), ButtonRow({TextButton("Done", close).Primary()})})
      .BuildOn(root);
  return root;
}};
// clang-format on

}  // namespace kavit
