/*
 * Puts a dialog under the window root and gives both buttons the same handler, which closes the
 * dialog before it runs the answer.
 */
#include "ui/windows/open_confirmation.h"

#include "engine/scene/services.h"
#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/text/text.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void OpenConfirmation::Open() {
  Object& dialog = Instantiate(*confirmationObject, {.parent = &Service<IWindowManager>().WindowRoot()});
  const auto& links = dialog.Require<ConfirmationWindowLinks>();
  if (!confirmationText.empty()) links.confirmationText->text = confirmationText;

  const auto bind = [&](Button& button, const std::function<void()>& answer) {
    button.onClick.Subscribe(links, [&dialog, asker = Life(), answer] {
      // Once a button has answered, a further click on either must not give a second answer.
      if (dialog.Destroyed()) return;
      dialog.Destroy();
      // The dialog can outlive its asker.
      if (answer && asker.Alive()) answer();
    });
  };
  bind(*links.confirmationButton, confirmEvent);
  bind(*links.noConfirmationButton, refuseEvent);
}

}  // namespace kavit
