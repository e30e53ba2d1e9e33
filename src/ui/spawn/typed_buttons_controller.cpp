/*
 * Builds one button for each entry of `buttonsInfo` and passes clicks up in two steps, from the
 * button to the tab and from the tab to the strip, as an index.
 */
#include "ui/spawn/typed_buttons_controller.h"

#include "engine/scene/template.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"

namespace kavit {

void SpawnTypeButton::Initialize(const Sprite& sprite, int index, const std::string& name) {
  Owner().name = text->text = name;
  image->sprite = sprite;
  button->onClick.Subscribe(*this, [this, index] { OnButtonClick.Raise(index); });
}

void TypedButtonsController::OnCreate() {
  for (const auto& [name, icon] : buttonsInfo) {
    auto& tab = Instantiate(*buttonPrefab, {.parent = &Owner()}).Require<SpawnTypeButton>();
    // The size before the push is the new button's index: 0 for the first, 1 for the second.
    tab.Initialize(icon, int(typedButtons.size()), name);
    tab.OnButtonClick.Subscribe(*this, [this](int index) { OnTypedButtonClick.Raise(index); });
    typedButtons.push_back(tab);
  }
}

void TypedButtonsController::Select(int index) {
  // Every button is written, so the old mark is cleared in the same pass. An index out of range
  // leaves none selected.
  for (int i = 0; i < int(typedButtons.size()); ++i) typedButtons[i]->button->selected = i == index;
}

}  // namespace kavit
