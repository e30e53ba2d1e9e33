#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_event.h"
#include "input/joints/constraint.h"

namespace kavit {

class Tool;

/// Switches to its tool when it is asked to, as by a button.
class ToolChooser : public Component {
 public:
  Ref<Tool> tool;

  /// Logs an error when it has no tool.
  void ChooseTool() const;
};

/// ... when its widget is pressed.
class ToolPointChooser final : public ToolChooser, public IPressListener {
 public:
  void OnPointerDown(const PointerEvent&) override { ChooseTool(); }
};

/// ... when the scene starts.
class ToolDefaultChooser final : public ToolChooser {
  void OnStart() override { ChooseTool(); }
};

/// ... in every frame in which something straight below the pointer has a tag, or lacks it.
class ToolChooserByRaycast final : public ToolChooser {
 public:
  bool isContainsTag = true;
  std::string tag;

 private:
  void Update() override;
};

/// A button that sets the joint tool's kind, after switching to its tool if it has one.
class ConstraintSelect final : public ToolChooser {
 public:
  JointKind ID = JointKind::None;

  void Select() const;
};

}  // namespace kavit
