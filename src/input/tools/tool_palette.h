#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "input/tools/tool.h"

namespace kavit {

class Button;
class Image;
class ScrollView;
class Template;
class Text;
class ToolChooser;
class UISmoothSlide;

/// The button of one tool, marked while that tool is the current one.
class ToolChooserButtonView final : public Component {
 public:
  Ref<Text> text;
  Ref<Image> icon;
  Ref<Button> button;
  Ref<ToolChooser> toolChooser;

  void SetToolForChoose(Tool& tool);

 private:
  void Update() override;
};

/// The palette: a scrolling row of buttons for each group of tools, of which it shows one at a time.
class ToolGroupChangerInScrollRect final : public Component {
 public:
  std::vector<ToolsGroup> toolsGroups;  ///< In the order that they come round. The first is shown at the start.
  Ref<ScrollView> scrollRect;
  Ref<Image> currentIcon;                 ///< Shows the group's icon.
  const Template* toolsParent = nullptr;  ///< The row of one group.
  const Template* toolChooserButtonViewTemplate = nullptr;

  void ChangeCurrentToolsGroup(int index);
  void ChangeOnNextGroup() { ChangeCurrentToolsGroup((currentGroupIndex + 1) % int(rows.size())); }
  /// Whether the current tool is in one of the groups that are not shown, where no button can mark it.
  bool HidesCurrentTool() const;

 private:
  void OnStart() override;

  std::vector<Ref<Object>> rows;
  int currentGroupIndex = 0;
};

/// A sliding panel with the tools of one group. Its canvas shows only while one of them is current.
class ToolGroupSlideView final : public Component {
 public:
  ToolsGroup toolsGroup;
  const Template* toolChooserButtonViewTemplate = nullptr;
  Ref<Object> toolChooserParent;
  Ref<UISmoothSlide> slide;

  void TurnSlide() const;

 private:
  void OnStart() override;
  void OnToolSwitched(const Tool* tool) const;
};

/// Shows the current tool's icon on the image of its object.
class IconToolChanger final : public Component {
  void OnStart() override;
};

}  // namespace kavit
