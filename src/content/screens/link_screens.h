#pragma once

#include "engine/widgets/builder/widget.h"

namespace kavit {

/// A row with a button for the privacy policy, and one for each link that the configuration has.
ui::Widget LinkButtons();

/// Makes the main menu ask for the privacy policy to be accepted, until it is.
void AddPrivacyWindow(Object& canvas);

}  // namespace kavit
