#pragma once

#include "input/tools/tool.h"

namespace kavit {

class ToolsInstaller;

/// The sprays and the blast, with the pools of their effects.
ToolsGroup EffectTools(ToolsInstaller& installer);

}  // namespace kavit
