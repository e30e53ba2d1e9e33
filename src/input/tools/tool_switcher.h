#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kavit {

class Tool;

/// Keeps exactly one tool active. A service of the play scene.
class ToolSwitcher {
 public:
  Event<Tool&> OnToolSwitched;

  /// Choosing the current tool again starts it afresh.
  void SwitchTool(Tool& tool);
  /// Null until the first switch.
  Tool* CurrentTool() const { return currentTool; }
  bool IsOldTool() const;

 private:
  Ref<Tool> currentTool;
};

/// Owns the scene's tools, and gives the scene its `ToolSwitcher` and `ToolInputBehaviour`.
class ToolsInstaller final : public Component {
 public:
  ToolsInstaller();
  ~ToolsInstaller() override;

  Tool& AddTool(std::string name);

 private:
  std::vector<std::unique_ptr<Tool>> tools;
};

}  // namespace kavit
