#pragma once

#include <vector>

#include "input/tools/tool.h"

namespace kavit {

class ToolsInstaller;

/// Makes every tool, in the palette's groups. The first tool of the first group is the hand.
std::vector<ToolsGroup> MakeToolGroups(ToolsInstaller& installer);

}  // namespace kavit
