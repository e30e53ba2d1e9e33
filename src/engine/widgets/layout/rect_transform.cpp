/*
 * Finds where a widget's rectangle stands in its parent and on the screen, and lets code move it.
 * `AnchorPoint` starts from the anchors, or from a slot where a group gave one, and `ScreenPose`
 * builds on it, so an offset written since the last layout already shows. Sizes are only as fresh
 * as that layout.
 */
#include "engine/widgets/layout/rect_transform.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/widgets.h"

namespace kavit {

RectTransform& WidgetPart::Frame() const {
  if (!frame) frame = Owner().GetOrAdd<RectTransform>();
  return *frame;
}

bool RectTransform::HasPointerCatcher() const {
  bool catches = false;
  if (surveyedMakeup == Owner().Makeup()) {
    for (const Graphic* graphic : graphics) catches |= graphic->catchesPointer;
  } else {
    Owner().ForEach<Graphic>([&](const Graphic& graphic) { catches |= graphic.Running() && graphic.catchesPointer; });
  }
  return catches;
}

void RectTransform::OnMoved() {
  // A write of the world pose brings the local one up to date only after this, so it is compared at the layout.
  if (movesToAsk) return;
  if (auto* widgets = FindService<Widgets>()) {
    movesToAsk = true;
    widgets->NoteMove(*this);
  }
}

// Answers for all moves since the last call at once, so a widget moved away and back has not
// moved. Clearing the flag lets `OnMoved` report it again.
bool RectTransform::MovedSinceAsked() {
  movesToAsk = false;
  const Pose& local = Owner().LocalPose();
  return std::exchange(askedPose, local) != local;
}

void RectTransform::SetSize(Vec2 newSize) {
  size = newSize;
  fitsContent = {false, false};
}

void RectTransform::Stretch(Axis axis, float margin) {
  anchorMin.SetAt(axis, 0);
  anchorMax.SetAt(axis, 1);
  size.SetAt(axis, -2 * margin);
  // Makes up for the pivot: with margin 10 and pivot 0.25 in a parent 200 wide, the pivot stands
  // at 50 + 5 and the length is 180, so the left edge is at 55 - 45 = 10.
  anchoredPosition.SetAt(axis, margin * (1 - 2 * pivot[axis]));
}

void RectTransform::LayOutNow() {
  if (Canvas* canvas = RootCanvas(); canvas && canvas->Running()) Service<Widgets>().LayOut(*canvas);
}

void RectTransform::KeepInsideParent(Insets margins) {
  const RectTransform* parent = Parent();
  if (!parent) return;
  LayOutNow();
  const Rect whole = parent->LocalRect();
  const Rect room{whole.min + Vec2(margins.left, margins.bottom), whole.max - Vec2(margins.right, margins.top)};
  const Vec2 position = AnchorPoint(*parent) + *anchoredPosition;
  // The limits are for the pivot: 40 wide around its center, in a room from -50 to 50, it may
  // stand from -30 to 30, so 45 moves by -15.
  anchoredPosition += Rect{room.min - LocalRect().min, room.max - LocalRect().max}.Closest(position) - position;
}

RectTransform* RectTransform::Parent() const {
  const Object* parent = Owner().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  const RectTransform* parent = Parent();
  return parent ? parent->RootCanvas() : Get<Canvas>();
}

Pose RectTransform::ScreenPose() const {
  const RectTransform* parent = Parent();
  if (!parent) {
    const Canvas* canvas = Get<Canvas>();
    return canvas ? canvas->ScreenPose() : Pose();
  }
  Pose local = Owner().LocalPose();
  local.position = AnchorPoint(*parent) + *anchoredPosition;
  return parent->ScreenPose().ToWorld(local);
}

Rect RectTransform::ScreenRect() const { return BoundsOf(LocalRect(), ScreenPose()); }

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const RectTransform* parent = Parent();
  if (!parent) return;
  if (stale) LayOutNow();
  // Kept equal to the object's position, or layout would take that for one written by code.
  placedAt = parent->ScreenToLocal(screenPoint);
  anchoredPosition = placedAt - AnchorPoint(*parent);
  Owner().SetLocalPosition(placedAt);
}

void RectTransform::SetSlot(Axis axis, float start, float length) {
  inSlot[axis] = true;
  slotStart[axis] = start;
  Resize(axis, length);
}

Vec2 RectTransform::AnchorPoint(const RectTransform& parent) const {
  const Rect room = parent.LocalRect();
  Vec2 point = room.min + room.Size() * glm::mix(*anchorMin, *anchorMax, *pivot);
  if (inSlot.x) point.x = room.min.x + slotStart.x + pivot->x * actualSize.x;
  // Slots count down from the top, while y goes up.
  if (inSlot.y) point.y = room.max.y - slotStart.y - (1 - pivot->y) * actualSize.y;
  return point;
}

void RectTransform::Resize(Axis axis, float length) {
  // A negative, infinite or undefined length becomes 0.
  length = IsFinite(length) ? std::max(length, 0.0f) : 0;
  stale |= length != actualSize[axis];
  actualSize[axis] = length;
}

}  // namespace kavit
