#pragma once

#include "engine/widgets/builder/widget.h"

namespace kavit {

/// The dialog with every setting, on three pages. Each change is applied and saved at once.
ui::Widget SettingsPanel(ui::Action onClose);

}  // namespace kavit
