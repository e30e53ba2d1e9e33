/*
 * Shows the label for the present state, renewed each frame.
 */
#include "ui/context_menu/toggle_text.h"

#include "engine/widgets/text/text.h"

namespace kavit {

void ToggleText::Update() { tex->text = toggle ? textOn : textOff; }

}  // namespace kavit
