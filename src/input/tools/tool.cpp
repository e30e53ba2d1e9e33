/*
 * Runs a tool between its activation and deactivation: its commands are loaded, fed with touches
 * from the shared channel, and unloaded.
 */
#include "input/tools/tool.h"

#include "input/joints/constraint_controller.h"

namespace kavit {

void Tool::ActivateTool() {
  if (isOldTool) Service<ConstraintController>().Activate(constraintSelectID);
  // Loading comes before subscribing, so no touch reaches a behaviour that is not loaded.
  for (const ToolCommand& command : toolCommands)
    if (command.toolCommandBehaviour) command.toolCommandBehaviour->Load();
  Service<ToolInputBehaviour>().OnTouchChanged.Subscribe(*this,
                                                         [this](const ToolTouch& touch) { OnTouchChanged(touch); });
  OnToolActivated.Raise();
}

void Tool::DeactivateTool() {
  Service<ConstraintController>().Deactivate();
  for (const ToolCommand& command : toolCommands)
    if (command.toolCommandBehaviour) command.toolCommandBehaviour->Unload();
  Service<ToolInputBehaviour>().OnTouchChanged.Unsubscribe(*this);
  OnToolDeactivated.Raise();
}

// Phase and finger must both match exactly. A touch that a command lists twice executes it twice,
// and one that nobody lists is dropped.
void Tool::OnTouchChanged(const ToolTouch& touch) {
  for (const ToolCommand& command : toolCommands)
    for (const TouchData& wanted : command.touchDatas)
      if (command.toolCommandBehaviour && wanted.phase == touch.phase && wanted.fingerId == touch.fingerId)
        command.toolCommandBehaviour->Execute(touch);
}

}  // namespace kavit
