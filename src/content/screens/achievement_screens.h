#pragma once

#include "engine/scene/template.h"
#include "engine/widgets/builder/widget.h"

namespace kavit {

/// Announces an achievement. It has a canvas of its own, so that no window of any scene hides it.
extern const Template kAchievementPopUp;

/// The dialog with the `AchievementList`.
ui::Widget AchievementsPanel(ui::Action onClose);

}  // namespace kavit
