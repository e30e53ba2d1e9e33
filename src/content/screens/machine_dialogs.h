#pragma once

#include "engine/scene/template.h"

namespace kavit {

// Both are instantiated under the window manager's root.

/// Its root carries a `GetInputAndOutputData`.
extern const Template kWireDialog;
/// Its root carries a `MechanicDataMenu`.
extern const Template kMachineParameters;

}  // namespace kavit
