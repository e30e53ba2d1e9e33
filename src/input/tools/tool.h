#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "input/joints/constraint.h"

namespace kavit {

/// A finger on the map's background, as a tool's commands see it.
struct ToolTouch {
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
  Vec2 position{0};  ///< Screen pixels.
};

/// What a command does. It holds its own settings, and keeps its state from one activation to the next.
class IToolCommandBehaviour {
 public:
  virtual ~IToolCommandBehaviour() = default;

  virtual void Load() {}
  virtual void Execute(const ToolTouch& touch) = 0;
  virtual void Unload() {}
};

/// One phase of one finger.
struct TouchData {
  TouchPhase phase = TouchPhase::Began;
  int fingerId = 0;
};

/// A behaviour and the touches that it answers.
struct ToolCommand {
  std::unique_ptr<IToolCommandBehaviour> toolCommandBehaviour;
  std::vector<TouchData> touchDatas;
};

/// The one channel from the map's background to the active tool. A scene service.
struct ToolInputBehaviour {
  Event<const ToolTouch&> OnTouchChanged;
};

/// What the player's finger does. An old-style tool is one kind of the joint tool; any other runs its commands.
class Tool final : public Tracked {
 public:
  std::string name;
  std::string hint;  ///< How to use it, in one line.
  Sprite icon;
  bool isOldTool = false;
  JointKind constraintSelectID = JointKind::None;  ///< For an old-style tool.
  std::vector<ToolCommand> toolCommands;
  Event<> OnToolActivated;
  Event<> OnToolDeactivated;

  void ActivateTool();
  void DeactivateTool();
  std::string Describe() const override { return name; }

 private:
  void OnTouchChanged(const ToolTouch& touch);
};

/// Tools that the palette shows together.
struct ToolsGroup {
  Sprite icon;
  std::vector<Ref<Tool>> tools;
};

}  // namespace kavit
