#pragma once

#include <vector>

#include "input/tools/tool.h"

namespace kavit {

class ToolsInstaller;

/// Every tool, as the palette offers them. A tool may be in more than one group.
struct ToolGroups {
  std::vector<ToolsGroup>
      palette;                 ///< The rows that the palette goes through. The first tool of the first is the hand.
  ToolsGroup breakableJoints;  ///< Offered beside the palette while one of them is current.
};

ToolGroups MakeToolGroups(ToolsInstaller& installer);

}  // namespace kavit
