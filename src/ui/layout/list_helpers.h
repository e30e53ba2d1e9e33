#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class RectTransform;
class ScrollView;
class Text;

/// Lays out its list at once, for code that measures it after a change. A list that is only looked at needs none, as
/// layout follows every change by the end of the frame.
class VerticalLayoutGroupUpdate final : public Component {
 public:
  void InstantUpdateLayout();
  /// After the next physics step, or at once while paused.
  void UpdateLayout();

 private:
  Routine UpdateAfterStep();
};

/// Makes the content of a scroll view at least as tall as the view.
class SpawnContainerScaler final : public Component {
 public:
  void ResolveScale();

 private:
  void OnEnable() override { ResolveScale(); }
};

class SpawnContainerScalerTrigger final : public Component {
 public:
  /// Resolves every `SpawnContainerScaler` under the same root.
  void Send();
};

/// Keeps a scrolled row or column of equal buttons within the range of those buttons.
class ScrollClamp final : public Component {
 public:
  bool vertical = true;
  bool inverse = false;  ///< It scrolls towards negative positions.
  float buttonsSize = 130;
  float maxButtonsCount = 3;  ///< How many show at once.
  Ref<ScrollView> scrollRect;

 private:
  void OnStart() override;
  void Update() override;

  float decelerationRate = 0;
};

/// Follows the size of its first child, up to that of a viewport, and hangs from its anchor.
class SizeFitterClamped final : public Component {
 public:
  Ref<RectTransform> viewPort;
  bool verticalSize = true, horizontalSize = false;

 private:
  void Update() override;
};

/// Hangs a centred widget from its anchor by its top edge.
class ContainerAutoPosition final : public Component {
 private:
  void Update() override;
};

/// Gives everything under it its own width, once.
class ChangeChildrenWidth final : public Component {
 private:
  void OnStart() override;
};

/// Moves up by twice its height and takes the height of its parent, once.
class UseParentScale final : public Component {
 private:
  void OnStart() override;
};

/// Slips to the left until it is clear of its anchor.
class BackShifter final : public Component {
 private:
  void Update() override;
};

/// Repeats the text on its object in another label.
class ApplyTMPText final : public Component {
 public:
  Ref<Text> thisTMP;

 private:
  void Update() override;
};

/// Holds the buttons that phones without a way to quit leave out. Here they all stay.
class MenuButtonsContainer final : public Component {
 public:
  std::vector<Ref<Object>> iosButtons;
};

}  // namespace kavit
