/*
 * Ways to ask the `ToolSwitcher` for a tool: by a call, by what lies below the pointer, or
 * together with a joint kind.
 */
#include "input/tools/tool_choosers.h"

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "input/joints/constraint_controller.h"
#include "input/tools/tool.h"
#include "input/tools/tool_switcher.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {

void ToolChooser::ChooseTool() const {
  if (!tool) return Log::Error("{}.ToolChooser.ChooseTool: tool is null", Owner().name);
  Service<ToolSwitcher>().SwitchTool(*tool);
}

void ToolChooserByRaycast::Update() {
  const Vec2 pointer = Camera::Main()->ScreenToWorld(Service<Input>().PointerPosition());
  // The test is made for each hit, so nothing below the pointer chooses nothing, even when the tag
  // is to be lacking.
  for (const RayHit& hit : Service<Physics>().RaycastAll(pointer, {0, -1}))
    if ((hit.collider->Owner().tag == tag) == isContainsTag) ChooseTool();
}

void ConstraintSelect::Select() const {
  if (tool) ChooseTool();
  Log::Info("Constraint {} selected", int(ID));
  auto& jointTool = Service<ConstraintController>();
  // Set after the switch, whose activation may hand the joint tool another kind.
  jointTool.selectedID = ID;
  if (auto* panel = jointTool.Get<UISmoothSlide>()) panel->Close();
}

}  // namespace kavit
