/*
 * Builds the buttons for tools from templates and keeps the widgets in step with the
 * `ToolSwitcher`. Each button carries a chooser for its tool and polls the switcher to mark
 * itself, whereas the sliding panel and the icon listen for the switch event. The scrolling
 * palette makes all its rows at the start and then only shows and hides them.
 */
#include "input/tools/tool_palette.h"

#include "engine/log.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "input/tools/tool_choosers.h"
#include "input/tools/tool_switcher.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

ToolChooserButtonView& AddButton(const Template& source, Object& parent, Tool& tool) {
  auto& view = Instantiate(source, {.parent = &parent}).Require<ToolChooserButtonView>();
  view.SetToolForChoose(tool);
  return view;
}

}  // namespace

void ToolChooserButtonView::SetToolForChoose(Tool& tool) {
  toolChooser->tool = tool;
  Owner().name = text->text = tool.name;
  // The tool and the name are already set here, so a tool without an icon still gets a working
  // button, with the template's picture.
  if (!tool.icon) return Log::Error("{}.ToolChooserButtonView.SetToolForChoose: icon is null", tool.name);
  icon->sprite = tool.icon;
}

void ToolChooserButtonView::Update() { button->selected = Service<ToolSwitcher>().CurrentTool() == toolChooser->tool; }

void ToolGroupChangerInScrollRect::OnStart() {
  for (const ToolsGroup& group : toolsGroups) {
    Object& row = Instantiate(*toolsParent, {.parent = &scrollRect->Owner()});
    for (Tool* tool : group.tools) AddButton(*toolChooserButtonViewTemplate, row, *tool);
    row.SetActive(false);
    rows.push_back(row);
  }
  ChangeCurrentToolsGroup(0);
}

void ToolGroupChangerInScrollRect::ChangeCurrentToolsGroup(int index) {
  // `at` throws for a bad index before anything has changed. That includes index 0 when there are
  // no groups.
  Object& row = *rows.at(index);
  // Hiding comes before showing, so that choosing the current group again, as `OnStart` does with
  // 0, leaves its row visible.
  rows[currentGroupIndex]->SetActive(false);
  currentGroupIndex = index;
  row.SetActive(true);
  scrollRect->content = row.Get<RectTransform>();
  currentIcon->sprite = toolsGroups[index].icon;
}

bool ToolGroupChangerInScrollRect::HidesCurrentTool() const {
  const Tool* current = Service<ToolSwitcher>().CurrentTool();
  for (size_t index = 0; index < toolsGroups.size(); ++index)
    if (int(index) != currentGroupIndex && Contains(toolsGroups[index].tools, current)) return true;
  return false;
}

void ToolGroupSlideView::OnStart() {
  for (Tool* tool : toolsGroup.tools)
    AddButton(*toolChooserButtonViewTemplate, *toolChooserParent, *tool).button->onClick.Subscribe(*this, [this] {
      slide->Close();
    });
  auto& switcher = Service<ToolSwitcher>();
  // A tool may have been chosen before this subscription, so the present state is applied by hand.
  // With no tool yet, the canvas is hidden.
  OnToolSwitched(switcher.CurrentTool());
  switcher.OnToolSwitched.Subscribe(*this, [this](const Tool& tool) { OnToolSwitched(&tool); });
}

void ToolGroupSlideView::TurnSlide() const { slide->Toggle(); }

void ToolGroupSlideView::OnToolSwitched(const Tool* tool) const {
  Owner().Require<Canvas>().SetEnabled(tool && Contains(toolsGroup.tools, tool));
}

void IconToolChanger::OnStart() {
  const auto show = [this](const Tool& tool) { Owner().Require<Image>().sprite = tool.icon; };
  auto& switcher = Service<ToolSwitcher>();
  if (const Tool* tool = switcher.CurrentTool()) show(*tool);
  switcher.OnToolSwitched.Subscribe(*this, show);
}

}  // namespace kavit
