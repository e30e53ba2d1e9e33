/*
 * Hands over from one tool to the next and announces it, and sets up the services that this needs.
 */
#include "input/tools/tool_switcher.h"

#include "input/tools/tool.h"
#include "online/analytics/statistic_manager_controller.h"

namespace kavit {

void ToolSwitcher::SwitchTool(Tool& tool) {
  StatisticManagerController::SendEvent("Switching to " + tool.name);
  StatisticManagerController::SendEventWithParam("ToolSwitch", tool.name);
  // The old tool must go first: if it is also the new one, deactivating it last would leave it
  // without touches.
  if (currentTool) currentTool->DeactivateTool();
  currentTool = tool;
  tool.ActivateTool();
  OnToolSwitched.Raise(tool);
}

bool ToolSwitcher::IsOldTool() const { return currentTool && currentTool->isOldTool; }

// The services are there at once, for whatever else the scene's assembly makes.
ToolsInstaller::ToolsInstaller() {
  SceneServices().Add<ToolSwitcher>();
  SceneServices().Add<ToolInputBehaviour>();
}

// Defined here because deleting a `Tool` needs its full type, which the header only declares.
ToolsInstaller::~ToolsInstaller() = default;

Tool& ToolsInstaller::AddTool(std::string name) {
  // Each tool has its own allocation, so references to it survive the growth of the vector.
  Tool& tool = *tools.emplace_back(std::make_unique<Tool>());
  tool.name = std::move(name);
  return tool;
}

}  // namespace kavit
