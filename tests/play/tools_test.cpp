/*
 * Checks that a command tool hears the touches its bindings name, framed by one load when it
 * becomes current and one unload when another tool takes over.
 */
#include "input/joints/constraint_controller.h"
#include "input/tools/tool.h"
#include "input/tools/tool_switcher.h"
#include "play/play.h"

namespace kavit {
namespace {

struct Diary final : IToolCommandBehaviour {
  std::string text;

  void Load() override { text += "load "; }
  void Execute(const ToolTouch& touch) override { text += touch.phase == TouchPhase::Began ? "down " : "up "; }
  void Unload() override { text += "unload"; }
};

TEST_F(Play, CommandToolHearsOnlyItsOwnTouchesAndOnlyWhileCurrent) {
  Tool tool;
  auto owned = std::make_unique<Diary>();
  const Diary& diary = *owned;
  // Both bindings name finger 0, so the tap of finger 1 adds nothing to the diary.
  tool.toolCommands.push_back({std::move(owned), {{TouchPhase::Began, 0}, {TouchPhase::Ended, 0}}});
  const Thing crate = player.Spawn("Crate", {10, 0.4f});
  Service<ToolSwitcher>().SwitchTool(tool);

  player.Down(0, crate);
  player.Move(0, {10, 2}, 0.5s);
  EXPECT_LT(crate.Position().y, 0.6f) << "only the joint tool grabs";
  player.Down(1, {11, 2});
  player.Up(1);
  player.Up(0);
  player.Tap("Rod");
  // Rod has replaced the tool by now, so this tap must leave the text unchanged.
  player.TapAt({11, 2});
  EXPECT_EQ(diary.text, "load down up unload");
  EXPECT_TRUE(Service<ConstraintController>().Uses(JointKind::Rod));
}

}  // namespace
}  // namespace kavit
