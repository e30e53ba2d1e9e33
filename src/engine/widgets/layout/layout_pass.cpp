#include "engine/widgets/layout/layout_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/pointer/key_shortcut.h"

namespace kavit {
namespace {

/// A scroll bar that appears takes room, and so calls for another round.
constexpr int kMostRounds = 3;
/// Of the largest coordinate, which rounding errors scale with.
constexpr float kReachSlack = 1e-4f;

}  // namespace

int LayoutPass::Run() {
  if (!canvas.IsRoot()) {
    canvas.shown.clear();
    canvas.reach.clear();
    canvas.placing = 0;
    ++canvas.placings;
    return 0;
  }

  RectTransform& root = canvas.Frame();
  canvasScale = canvas.ScaleFactor();
  const Canvas::Surroundings surroundings{WidgetChanges::Count(), ScreenSize(), canvasScale};
  if (canvas.settledIn == surroundings) return 0;
  canvas.settledIn.reset();
  if (canvas.mode != CanvasMode::World) {
    root.pivot = Vec2(0.5f);
    root.SetSize(ScreenSize() / canvasScale);
  }
  for (int round = 0; round < kMostRounds; ++round) {
    placing = {};
    Survey(root);
    if (!root.stale) break;
    for (const Axis axis : {kAxisX, kAxisY}) {
      Measure(root, axis);
      root.Resize(axis, root.measured[axis].preferred);
      Arrange(root, axis);
    }
  }
  // Most frames neither measure nor move anything, and then every rectangle would be placed and shown as it was.
  placing.Add(canvasScale);
  const bool asBefore = std::exchange(canvas.placing, placing.Value()) == placing.Value();
  if (measured == 0 && asBefore) {
    canvas.settledIn = surroundings;
    return 0;
  }
  canvas.shown.clear();
  canvas.reach.clear();
  ++canvas.placings;
  root.canvasPose = {};
  Show(root, {});
  return measured;
}

void LayoutPass::Survey(RectTransform& rect) {
  const Object& owner = rect.Owner();
  if (rect.surveyedMakeup != owner.Makeup()) {
    rect.surveyedMakeup = owner.Makeup();
    rect.parts.clear();
    rect.graphics.clear();
    rect.settlers.clear();
    owner.ForEach<WidgetPart>([&](WidgetPart& part) {
      if (!part.Running()) return;
      rect.parts.push_back(&part);
      if (const auto* graphic = part.As<Graphic>()) rect.graphics.push_back(graphic);
      // Most kinds pass nothing down, and need not be asked in every frame.
      Fingerprint shown;
      part.AddShownSettings(shown);
      if (shown.Value() != Fingerprint().Value()) rect.settlers.push_back(&part);
    });
    rect.shortcuts.clear();
    owner.ForEach<KeyShortcut>([&](KeyShortcut& shortcut) { rect.shortcuts.push_back(&shortcut); });
    rect.children.clear();
    for (const Object* object : owner.Children()) {
      if (RectTransform* child = object->Active() ? object->Get<RectTransform>() : nullptr)
        rect.children.push_back(child);
    }
    rect.innerCanvas = owner.Get<Canvas>();
    // Its parts or children may differ, and then so do its measures and where the widgets after it are shown; those
    // that lie where they did are measured again at little cost.
    rect.stale = true;
  }

  Fingerprint print;
  print.Add(rect.anchorMin, rect.anchorMax, rect.size, rect.fitsContent, rect.minSize, rect.maxSize, rect.flexible,
            rect.ignoresLayout, rect.sizeYields, rect.parentMargin);
  for (const WidgetPart* part : rect.parts) part->AddSettings(print);
  // What placing and showing it read, besides the sizes that only measuring changes; in the order that it is shown.
  placing.Add(owner.LocalPose(), rect.pivot, rect.anchoredPosition, rect.clipsChildren, rect.state.steady,
              rect.innerCanvas && rect.innerCanvas->Enabled());
  for (const WidgetPart* part : rect.settlers) part->AddShownSettings(placing);
  for (RectTransform* child : rect.children) {
    Survey(*child);
    rect.stale |= child->stale;
  }
  rect.stale |= std::exchange(rect.fingerprint, print.Value()) != print.Value();
  // Read only by the measuring and arranging of a stale rectangle; otherwise it is still as it was.
  if (!rect.stale) return;
  rect.laidOut.clear();
  for (RectTransform* child : rect.children)
    if (!child->ignoresLayout) rect.laidOut.push_back(child);
}

void LayoutPass::Measure(RectTransform& rect, Axis axis) {
  if (!rect.stale) return;
  measured += axis == kAxisY;
  for (RectTransform* child : rect.children) Measure(*child, axis);

  Extent content;
  for (WidgetPart* part : rect.parts) {
    const Extent extent = part->Measure(axis);
    content = {std::max(content.least, extent.least), std::max(content.preferred, extent.preferred)};
  }
  Extent& result = rect.measured[axis];
  const bool fits = rect.fitsContent[axis];
  result.preferred =
      fits ? Clamp(content.preferred, rect.minSize[axis], rect.maxSize[axis]) : std::max(rect.size[axis], 0.0f);
  result.least = result.preferred;
  if (fits || rect.sizeYields) result.least = std::min(std::max(content.least, rect.minSize[axis]), result.preferred);
}

void LayoutPass::Arrange(RectTransform& rect, Axis axis) {
  if (!rect.stale) return;
  for (RectTransform* child : rect.children) child->inSlot[axis] = false;
  for (WidgetPart* part : rect.parts) part->Arrange(axis);
  for (RectTransform* child : rect.children) {
    if (!child->inSlot[axis]) child->Resize(axis, AnchoredLength(*child, axis, rect.actualSize[axis]));
    Arrange(*child, axis);
  }
  if (axis == kAxisY) rect.stale = false;
}

float LayoutPass::AnchoredLength(const RectTransform& rect, Axis axis, float parentLength) {
  const float span = rect.anchorMax[axis] - rect.anchorMin[axis];
  if (span != 0) return Clamp(span * parentLength + rect.size[axis], rect.minSize[axis], rect.maxSize[axis]);
  const Extent& extent = rect.measured[axis];
  if (rect.parentMargin < 0) return extent.preferred;
  return Clamp(parentLength - 2 * rect.parentMargin, extent.least, extent.preferred);
}

void LayoutPass::Place(RectTransform& rect, const RectTransform& parent, const Inherited& state) {
  Object& object = rect.Owner();
  const Object* under = object.Parent();
  const Vec2 anchor = rect.AnchorPoint(parent);
  const Vec2 written = object.LocalPosition();
  // On the screen, the position that a change of parent leaves behind is an accident of where the camera was.
  const bool sameParent = rect.placedUnder == under;
  if ((sameParent || canvas.mode == CanvasMode::World) && !NearlyEqual(written, rect.placedAt)) {
    rect.anchoredPosition = written - anchor;
  }
  // Most stay where they were, and neither writing the same place nor making the same handle again is free.
  const Vec2 position = anchor + *rect.anchoredPosition;
  if (position != written) object.SetLocalPosition(position);
  rect.placedAt = object.LocalPosition();
  if (!sameParent) rect.placedUnder = object.Parent();
  rect.canvasPose = parent.canvasPose.ToWorld(object.LocalPose());

  if (!rect.innerCanvas || rect.innerCanvas->Enabled()) Show(rect, state);
}

void LayoutPass::Show(RectTransform& rect, Inherited state) {
  for (WidgetPart* part : rect.parts) part->Settle(state);
  state.pixelScale = canvasScale * std::abs(rect.canvasPose.scale.y);
  state.steady = rect.state.pixelScale == 0 || rect.state.pixelScale == state.pixelScale;
  rect.state = state;
  if (!rect.self) rect.self = rect;
  canvas.shown.push_back(rect.self);
  // Grown by more than rounding could move an edge, as a pointer is then tested against the rectangle itself.
  const Rect bounds = BoundsOf(rect.LocalRect(), rect.canvasPose).Intersection(state.clip);
  const float largest =
      std::max({std::abs(bounds.min.x), std::abs(bounds.min.y), std::abs(bounds.max.x), std::abs(bounds.max.y), 1.0f});
  canvas.reach.push_back(bounds.Grown(Vec2(largest * kReachSlack)));

  if (rect.clipsChildren) state.clip = state.clip.Intersection(BoundsOf(rect.LocalRect(), rect.canvasPose));
  for (RectTransform* child : rect.children) Place(*child, rect, state);
}

}  // namespace kavit
