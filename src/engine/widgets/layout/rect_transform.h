#pragma once

#include <limits>
#include <vector>

#include "engine/math/rect.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout/align.h"
#include "engine/widgets/layout/watched.h"
#include "engine/widgets/layout/widget_part.h"

namespace kavit {

class Canvas;
class Graphic;
class KeyShortcut;

/// Makes an object a widget: a rectangle in its parent's rectangle, in canvas units with y up. The object's position is
/// the rectangle's pivot; its angle and scale are its own, and do not affect the layout.
///
/// Every setting of a widget reads as a plain field. Layout runs once a frame, and only once a value really changed.
class RectTransform final : public Component {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// Points of the parent, from (0, 0) at its bottom left to (1, 1). Where they differ, the rectangle stretches.
  Watched<Vec2> anchorMin{0.5f}, anchorMax{0.5f};
  Watched<Vec2> pivot{0.5f};
  /// Of the pivot, from the anchors; in a layout group, from the place that the group gives. Moving costs no layout.
  Watched<Vec2> anchoredPosition{0};
  /// The size, or what is added to the distance between stretched anchors. Unused on an axis that fits its content.
  Watched<Vec2> size{100};
  Watched<glm::bvec2> fitsContent{false};         ///< Takes the size of its text, picture or laid-out children.
  Watched<Vec2> minSize{0}, maxSize{kUnlimited};  ///< Limits for fitting, growing and shrinking.
  Watched<Vec2> flexible{0};                      ///< Its share of the spare room in a layout group.
  Watched<bool> ignoresLayout = false;            ///< Keeps to its anchors inside a layout group.
  Watched<bool> sizeYields = false;  ///< A fixed size gives way, as far as the content can, when room runs out.
  Watched<float> parentMargin = -1;  ///< Unless negative, it shrinks if it can to stay this far inside its parent.
  Watched<bool> clipsChildren = false;

  /// Gives it a fixed size.
  void SetSize(Vec2 newSize);
  /// Puts both anchors and the pivot at the same point.
  void SetAnchor(Vec2 point) { anchorMin = anchorMax = pivot = point; }
  /// Covers the parent on that axis, but for a margin at each end.
  void Stretch(Axis axis, float margin = 0);

  /// The size that the last layout gave it.
  Vec2 ActualSize() const { return actualSize; }
  /// The same around the pivot.
  Rect LocalRect() const { return Rect::FromSize(-*pivot * actualSize, actualSize); }
  /// Lays out its canvas without waiting for the frame's end, for code that needs a size now.
  void LayOutNow();
  /// Shifts it by the least that brings it inside its parent.
  void KeepInsideParent(Insets margins = {});

  RectTransform* Parent() const;
  /// The outermost canvas that it is on, or null.
  Canvas* RootCanvas() const;

  // Screen points are pixels from the bottom left. Use these for pointers: on a screen canvas, an object's world
  // position means nothing.

  /// Takes local points to the screen.
  Pose ScreenPose() const;
  Vec2 ScreenPosition() const { return ScreenPose().position; }
  Vec2 ScreenToLocal(Vec2 screenPoint) const { return ScreenPose().InverseTransformPoint(screenPoint); }
  Rect ScreenRect() const;
  /// Moves the pivot there.
  void SetScreenPosition(Vec2 screenPoint);

  // For the parts that measure, arrange and draw.

  const Extent& Measured(Axis axis) const { return measured[axis]; }
  /// The active children that do not ignore layout. Valid only during layout.
  const std::vector<RectTransform*>& LaidOutChildren() const { return laidOut; }
  /// Gives it a place in its parent; `start` counts from the left or the top.
  void SetSlot(Axis axis, float start, float length);
  /// What it took from its ancestors at the last layout.
  const Inherited& State() const { return state; }
  /// Where its pivot was on the canvas at the last layout.
  const Pose& CanvasPose() const { return canvasPose; }

  // Asked of every widget on screen in every frame, so they read what the layout found while it still holds.

  /// Whether one of its running graphics stops pointers.
  bool HasPointerCatcher() const;
  /// Each key shortcut on its object, running or not.
  template <class Visit>
  void ForEachShortcut(Visit&& visit) const {
    if (surveyedMakeup != Owner().Makeup()) return Owner().ForEach<KeyShortcut>(visit);
    for (KeyShortcut* shortcut : shortcuts) visit(*shortcut);
  }

 private:
  friend class Canvas;
  friend class LayoutPass;

  friend class Widgets;

  // Whatever changes the tree of widgets or where one stands is a change to lay out.
  void OnEnable() override { WidgetChanges::Note(); }
  void OnDisable() override { WidgetChanges::Note(); }
  /// Often only carried along with an ancestor, such as the camera, which leaves its place in its parent as it was.
  void OnMoved() override;
  /// Whether its local pose differs from the one that it last compared, which it keeps.
  bool MovedSinceAsked();
  void OnReparented() override { WidgetChanges::Note(); }
  void OnChildrenChanged() override { WidgetChanges::Note(); }

  Vec2 AnchorPoint(const RectTransform& parent) const;
  void Resize(Axis axis, float length);

  // What the layout found on its object and among its children, kept while the object's makeup stays the same.
  std::vector<RectTransform*> children, laidOut;
  std::vector<WidgetPart*> parts;           ///< Those running.
  std::vector<const WidgetPart*> settlers;  ///< Those of them that add shown settings.
  std::vector<const Graphic*> graphics;
  std::vector<KeyShortcut*> shortcuts;
  const Canvas* innerCanvas = nullptr;
  uint32_t surveyedMakeup = 0;

  uint64_t fingerprint = 0;
  bool stale = true;
  Extent measured[2];
  Vec2 actualSize{0}, slotStart{0};
  glm::bvec2 inSlot{false};

  Pose askedPose;           ///< See `MovedSinceAsked`.
  bool movesToAsk = false;  ///< It has been moved since then.
  Vec2 placedAt{0};         ///< The local position that layout wrote; any other was written by code, and is adopted.
  Ref<Object> placedUnder;
  Ref<RectTransform> self;  ///< Made once: making a handle is slower than copying one.
  Pose canvasPose;
  Inherited state;
};

}  // namespace kavit
