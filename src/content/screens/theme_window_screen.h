#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// Shows the themes of the map that is being played.
extern const Template kChangeThemeWindow;

}  // namespace kavit
