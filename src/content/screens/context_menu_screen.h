#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// Its root carries a `ContextMenu`.
extern const Template kContextMenu;

}  // namespace kavit
