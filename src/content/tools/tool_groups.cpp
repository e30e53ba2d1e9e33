/*
 * Creates the tools through the installer and sorts them into the groups that the palette shows.
 * The joint tools come from one table, whose order is also their order on screen, and the effect
 * tools are added as a further row. Groups hold references to tools, so one tool can appear in two
 * of them without being created twice.
 */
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
  bool breakable = false;
};

using enum JointKind;

// The first entry has to stay first, as the palette takes the first tool of its first row for the
// hand. Icons are named without their "tools/" folder, and entries that leave out the last value
// are not breakable.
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
    {BreakableRope, "Breakable rope", "rope_breakable", "Drag from a thing to another. A hard pull snaps it", true},
    {BreakableRod, "Breakable rod", "rod_breakable", "Drag from a thing to another. A hard pull snaps it", true},
    {BreakableWeld, "Breakable weld", "weld_breakable", "Drag from a thing to another. A hard pull snaps it", true},
    {BreakablePin, "Breakable pin", "pin_breakable", "Tap a thing to pin it. A hard pull snaps it", true},
};

/// The palette's row keeps the first breakable kind, and the drawer beside it offers all of them.
void AddJointTools(ToolsInstaller& installer, ToolGroups& groups) {
  // `row` points into the `palette` vector, so nothing may be added to `palette` while the loop
  // below uses it: growth could move the rows.
  ToolsGroup& row = groups.palette.emplace_back(ToolsGroup{.icon = LoadSmoothSprite("tools/group_joints")});
  std::vector<Ref<Tool>>& breakable = groups.breakableJoints.tools;
  for (const JointToolEntry& entry : kJointTools) {
    Tool& tool = installer.AddTool(entry.name);
    tool.hint = entry.hint;
    tool.icon = LoadSmoothSprite(std::string("tools/") + entry.icon);
    tool.isOldTool = true;
    tool.constraintSelectID = entry.kind;
    if (entry.breakable) breakable.push_back(tool);
    // The drawer is filled one line earlier, so its size is 1 just for the first breakable kind.
    // "Breakable rope" lands in both groups; "Breakable rod" makes the size 2 and goes to the
    // drawer alone. With this table the row gets twelve tools and the drawer four.
    if (!entry.breakable || breakable.size() == 1) row.tools.push_back(tool);
  }
}

}  // namespace

ToolGroups MakeToolGroups(ToolsInstaller& installer) {
  ToolGroups groups;
  // Must come before the effects are added, or the first row would not begin with the hand.
  AddJointTools(installer, groups);
  groups.palette.push_back(EffectTools(installer));
  return groups;
}

}  // namespace kavit
