/*
 * Builds both confirmation dialogs with one function, which takes the "Yes" button ready made and
 * stores the text and both buttons in the `ConfirmationWindowLinks` of the root. Neither button
 * gets an action here; they are reached through those links.
 */
#include "content/screens/confirmation.h"

#include "engine/scene/scene.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "ui/windows/open_confirmation.h"

namespace kavit {

namespace {

using namespace ui;

// clang-format off
Object& Confirmation(Scene& scene, std::string title, std::string question, const Widget& yes) {
  Object& root = scene.Create();
  auto& links = root.Add<ConfirmationWindowLinks>();
  // The empty action gives the dialog nothing to close it with but its answers. Escape stands for
  // "No", so it can't confirm by accident.
  Modal(Dialog(std::move(title), {}, {
      Scroll(Column({Paragraph(std::move(question)).Into(links.confirmationText)})),
      ButtonRow({
          TextButton("No").Shortcut(Key::Escape).Into(links.noConfirmationButton),
          yes.Into(links.confirmationButton),
      }),
  })).BuildOn(root);
  return root;
}

}  // namespace

const Template kConfirmation{"Confirmation", [](Scene& scene) -> Object& {
  return Confirmation(scene, "Are you sure?", "Do you want to go on?", TextButton("Yes").Primary());
}};

const Template kDeleteConfirmation{"Confirmation", [](Scene& scene) -> Object& {
  return Confirmation(scene, "Delete?", "It cannot be brought back.", TextButton("Yes").Danger());
}};
// clang-format on

}  // namespace kavit
