#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// Dialogs for `OpenConfirmation`, with the answers "Yes" and "No".
extern const Template kConfirmation;
extern const Template kDeleteConfirmation;  ///< Its "Yes" is marked as destructive.

}  // namespace kavit
