/*
 * Fits lists and widgets to their content, view or parent, and keeps scrolled positions in range.
 * Actual sizes come from layout, so code that needs a fresh one calls `LayOutNow` first or waits a
 * moment. Some components act once at the start, some each frame, and the rest when they are
 * called.
 */
#include "ui/layout/list_helpers.h"

#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"

namespace kavit {

namespace {

RectTransform& RectOf(const Component& component) { return component.Owner().Require<RectTransform>(); }

void SetLength(RectTransform& rect, Axis axis, float length) {
  rect.size.SetAt(axis, length);
  // Left on, fitting to the content would compete with the length set here.
  rect.fitsContent.SetAt(axis, false);
}

}  // namespace

void VerticalLayoutGroupUpdate::InstantUpdateLayout() { RectOf(*this).LayOutNow(); }

void VerticalLayoutGroupUpdate::UpdateLayout() {
  // With time stopped no physics step comes, so the wait would last until the game goes on.
  if (Time::Scale() == 0)
    InstantUpdateLayout();
  else
    Start(UpdateAfterStep());
}

Routine VerticalLayoutGroupUpdate::UpdateAfterStep() {
  co_await NextStep();
  InstantUpdateLayout();
}

void SpawnContainerScaler::ResolveScale() {
  constexpr float kUntilLaidOut = 0.03f;
  // The wait gives the view time to get its height, and real time lets it end during a pause.
  After(
      kUntilLaidOut, [this] { RectOf(*this).minSize.SetAt(kAxisY, RectOf(*this).Parent()->ActualSize().y); },
      TimeBase::Real);
}

void SpawnContainerScalerTrigger::Send() {
  Owner().Root().ForEachInChildren<SpawnContainerScaler>([](auto& scaler) { scaler.ResolveScale(); });
}

void ScrollClamp::OnStart() { decelerationRate = scrollRect->decelerationRate; }

void ScrollClamp::Update() {
  // Seven buttons of 130 with three showing give a range of 4 * 130 = 520. With three or fewer it
  // is 0, and the list stays put.
  const float bound = std::max(0.0f, (float(Owner().ChildCount()) - maxButtonsCount) * buttonsSize);
  const Axis axis = vertical ? kAxisY : kAxisX;
  const float position = RectOf(*this).anchoredPosition[axis];
  const float clamped = inverse ? Clamp(position, -bound, 0) : Clamp(position, 0, bound);
  // A glide that has left the range is stopped with a rate of 0; the rate saved at the start
  // returns once the position is within it.
  scrollRect->decelerationRate = clamped == position ? decelerationRate : 0;
  RectOf(*this).anchoredPosition.SetAt(axis, clamped);
}

void SizeFitterClamped::Update() {
  const Object* child = Owner().Child(0);
  if (!child) return;
  RectTransform& rect = RectOf(*this);
  const Vec2 size = glm::min(child->Require<RectTransform>().ActualSize(), viewPort->ActualSize());
  if (horizontalSize) SetLength(rect, kAxisX, size.x);
  if (verticalSize) SetLength(rect, kAxisY, size.y);
  // Uses the size just set, as the actual one may still be that of the last layout. A height of
  // 300 gives -150.
  rect.anchoredPosition.SetAt(kAxisY, -(verticalSize ? size : rect.ActualSize()).y / 2);
}

void ContainerAutoPosition::Update() {
  RectOf(*this).anchoredPosition.SetAt(kAxisY, -RectOf(*this).ActualSize().y / 2);
}

void ChangeChildrenWidth::OnStart() {
  RectOf(*this).LayOutNow();
  const float width = RectOf(*this).ActualSize().x;
  Owner().ForEachInChildren<RectTransform>([width](RectTransform& rect) { SetLength(rect, kAxisX, width); });
}

void UseParentScale::OnStart() {
  RectTransform& rect = RectOf(*this);
  rect.LayOutNow();
  // Must come before the new length, as the shift counts from the widget's own height.
  rect.anchoredPosition += Vec2(0, 2 * rect.ActualSize().y);
  SetLength(rect, kAxisY, rect.Parent()->ActualSize().y);
}

void BackShifter::Update() {
  constexpr float kClearance = 75, kStep = 10;
  RectTransform& rect = RectOf(*this);
  // Ten units a frame: from 0 it comes to rest at -80, the first step beyond 75.
  if (std::abs(rect.anchoredPosition->x) < kClearance) rect.anchoredPosition -= Vec2(kStep, 0);
}

void ApplyTMPText::Update() { thisTMP->text = Owner().Require<Text>().text; }

}  // namespace kavit
