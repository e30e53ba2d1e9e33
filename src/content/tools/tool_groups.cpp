#include "content/tools/tool_groups.h"

#include "content/tools/effect_tools.h"
#include "input/tools/tool_switcher.h"

namespace kavit {
namespace {

struct JointToolEntry {
  JointKind kind;
  const char* name;
  const char* icon;
  const char* hint;
};

using enum JointKind;

constexpr JointToolEntry kJointTools[] = {
    {None, "Grab", "grab", ""},
    {Delete, "Delete", "delete", "Tap a thing, or the red cross on a joint"},
    {Activate, "Switch on", "activate", "Tap a machine to switch it on or off"},
    {RotationBall, "Rotate", "rotate", "Tap a thing to float it, then drag the ball round it"},
    {Rope, "Rope", "rope", "Drag from a thing to another, or into the air"},
    {Rod, "Rod", "rod", "Drag from a thing to another, or into the air"},
    {Weld, "Weld", "weld", "Drag from a thing to another, or into the air"},
    {Pin, "Pin", "pin", "Tap a thing to pin it to what is behind it"},
    {Spring, "Spring", "spring", "Drag from a thing to another, or into the air"},
    {Elastic, "Elastic", "elastic", "Drag from a thing to another, or into the air"},
    {Wire, "Wire", "wire", "Drag from the machine that sends to the one that obeys"},
    {BreakableRope, "Breakable rope", "rope_breakable", "Drag from a thing to another. A hard pull snaps it"},
    {BreakableRod, "Breakable rod", "rod_breakable", "Drag from a thing to another. A hard pull snaps it"},
    {BreakableWeld, "Breakable weld", "weld_breakable", "Drag from a thing to another. A hard pull snaps it"},
    {BreakablePin, "Breakable pin", "pin_breakable", "Tap a thing to pin it. A hard pull snaps it"},
};

ToolsGroup JointTools(ToolsInstaller& installer) {
  ToolsGroup group{.icon = LoadSmoothSprite("tools/group_joints")};
  for (const JointToolEntry& entry : kJointTools) {
    Tool& tool = installer.AddTool(entry.name);
    tool.hint = entry.hint;
    tool.icon = LoadSmoothSprite(std::string("tools/") + entry.icon);
    tool.isOldTool = true;
    tool.constraintSelectID = entry.kind;
    group.tools.push_back(tool);
  }
  return group;
}

}  // namespace

std::vector<ToolsGroup> MakeToolGroups(ToolsInstaller& installer) {
  return {JointTools(installer), EffectTools(installer)};
}

}  // namespace kavit
