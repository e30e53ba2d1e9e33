/*
 * Scrolls a child by writing its `anchoredPosition`, which is the one place the offset is kept.
 * Dragging and the bar set the offset directly, while the wheel and a released fling leave
 * `wheelLeft` and `velocity` for Update to spend frame by frame. Neither Update nor ScrollTo
 * checks the range: Settle does so at layout, and stops the motion when it has to correct. The
 * bar's gutter depends on the overflow, and layout, painting and hit tests all ask Gutter for it.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/render/renderer.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/theme.h"

namespace kavit {
namespace {

// Twice the bar's thickness, which leaves a gap as wide as the bar between it and the content.
constexpr float kGutter = 2 * theme::kScrollBarThickness;
constexpr float kShortestThumb = 48;
constexpr float kShortestView = 96;
constexpr float kWheelStep = 120;
/// Per second: how fast the list follows the wheel, and how fast a fling's speed follows the finger's.
constexpr float kGlideRate = 20;
constexpr float kSlowestFling = 10;

/// +1 where a growing offset moves the content towards greater coordinates.
float Forward(Axis axis) { return axis == kAxisY ? 1 : -1; }

}  // namespace

// Forward turns the sign, so a horizontal content at x -40 has an offset of 40.
float ScrollView::Offset() const { return content ? (*content)->anchoredPosition[axis] * Forward(axis) : 0; }

float ScrollView::MaxOffset() const {
  const float excess = content ? (*content)->ActualSize()[axis] - Frame().ActualSize()[axis] : 0;
  // Half a unit or less counts as fitting, so a rounding difference does not bring up the bar.
  return excess > 0.5f ? excess : 0;
}

void ScrollView::SetOffset(float offset) {
  if (content) (*content)->anchoredPosition.SetAt(axis, offset * Forward(axis));
}

void ScrollView::ScrollTo(float offset) {
  Stop();
  SetOffset(offset);
}

void ScrollView::Reveal(const RectTransform& widget) {
  // The poses compared below must come from a finished layout.
  Frame().LayOutNow();
  const Rect box = BoundsOf(widget.LocalRect(), Frame().CanvasPose().ToLocal(widget.CanvasPose()));
  const Rect view = Frame().LocalRect();
  // The two limits are the shifts that bring the near and far edges inside, and 0 stays if it lies
  // between them. With a view of 0 to 100 and a widget at -30 to 10, the limits are 30 and 90, so
  // the shift is 30.
  const float shift = Clamp(0.0f, view.min[axis] - box.min[axis], view.max[axis] - box.max[axis]);
  ScrollTo(Offset() + shift * Forward(axis));
  // Applies the new offset and its range now, so that a list further out measures the widget where
  // it ended up.
  Frame().LayOutNow();
}

bool ScrollView::ScrollsWith(Vec2 movement) const {
  // Compared in the view's own directions, so a turned view still tells along from across.
  const Vec2 local = glm::abs(Frame().ScreenPose().InverseTransformDirection(movement));
  return MaxOffset() > 0 && local[axis] > local[1 - axis];
}

bool ScrollView::IsBeside(Vec2 screenPoint) const {
  const int across = 1 - axis;
  const float at = Frame().ScreenToLocal(screenPoint)[across];
  return at < Frame().LocalRect().min[across] || at > Frame().LocalRect().max[across];
}

void ScrollView::OnPointerDown(const PointerEvent& event) {
  if (!IsOnBar(event.position)) return;
  const float along = Along(event.position), length = ThumbLength();
  // A press on the thumb moves nothing, as a drag may follow.
  if (along >= ThumbStart() && along <= ThumbStart() + length) return;
  // Centres the thumb on the press. In a view of 400 with a thumb of 100, a press at 200 is
  // halfway between 50 and 350 and gives half of MaxOffset.
  ScrollTo(MaxOffset() * InverseLerp(length / 2, Frame().ActualSize()[axis] - length / 2, along));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  Stop();
  SetGrip(IsOnBar(event.pressPosition) ? Grip::Bar : Grip::Content);
  gripAlong = Along(event.pressPosition);
  // OnDrag works from this starting offset, so errors do not add up over a drag. Setting
  // `lastOffset` too keeps earlier scrolling out of the fling's speed.
  gripOffset = lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float moved = Along(event.position) - gripAlong;
  // At least 1, as a thumb that fills the view would make the division below one by zero.
  const float thumbTravel = std::max(Frame().ActualSize()[axis] - ThumbLength(), 1.0f);
  // With a view of 400 and 1600 of content, the thumb is 100 and travels 300 for an offset of
  // 1200, so 30 on the bar scrolls 120. On the content, 30 towards the start scrolls 30 on.
  SetOffset(Clamp(gripOffset + (grip == Grip::Bar ? moved * MaxOffset() / thumbTravel : -moved), 0, MaxOffset()));
}

// Leaves `velocity` alone, which lets Update carry on with the fling.
void ScrollView::OnEndDrag(const PointerEvent&) { SetGrip(Grip::None); }

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity = 0;
  // Limited to what is left to scroll, so that turns past the end do not pile up. At offset 100 of
  // 150, a step of 120 leaves 50.
  wheelLeft = Clamp(wheelLeft - event.wheel * kWheelStep, -Offset(), MaxOffset() - Offset());
}

void ScrollView::OnDisable() {
  Graphic::OnDisable();
  Stop();
  SetGrip(Grip::None);
}

void ScrollView::SetGrip(Grip newGrip) {
  // The bar lights up while it is held.
  if (grip != newGrip) WidgetChanges::Note();
  grip = newGrip;
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  // The speed below is divided by this time.
  if (seconds <= 0) return;
  // The share of the distance to cover in this frame, about 0.28 at 60 frames per second. The
  // exponential makes the pace the same at other frame rates.
  const float follow = 1 - std::exp(-kGlideRate * seconds);
  if (grip == Grip::Content) {
    // Blended over several frames, so holding still before letting go lets the speed die away.
    velocity = Lerp(velocity, (Offset() - std::exchange(lastOffset, Offset())) / seconds, follow);
  }
  if (grip != Grip::None) return;

  velocity *= std::pow(decelerationRate, seconds);
  if (std::abs(velocity) < kSlowestFling) velocity = 0;
  // The last unit goes in one step, since taking a share of the rest would never finish.
  const float glide = std::abs(wheelLeft) < 1 ? wheelLeft : wheelLeft * follow;
  wheelLeft -= glide;
  SetOffset(Offset() + velocity * seconds + glide);
}

// The gutter belongs here because Arrange takes it from the children's width across the axis.
void ScrollView::AddSettings(Fingerprint& print) const { print.Add(content->Ptr(), axis, Gutter()); }

Extent ScrollView::Measure(Axis measuredAxis) {
  Extent extent;
  for (const RectTransform* child : Frame().LaidOutChildren()) {
    extent.least = std::max(extent.least, child->Measured(measuredAxis).least);
    extent.preferred = std::max(extent.preferred, child->Measured(measuredAxis).preferred);
  }
  // Along the axis the view may be shorter than its content, but asks for 96 where the content has
  // that much: content of 500 gives 96 and 500, content of 60 gives 60 and 60.
  if (measuredAxis == axis) return {std::min(extent.preferred, kShortestView), extent.preferred};
  return {extent.least + Gutter(), extent.preferred + Gutter()};
}

void ScrollView::Arrange(Axis arrangedAxis) {
  const float room = Frame().ActualSize()[arrangedAxis];
  for (RectTransform* child : Frame().LaidOutChildren()) {
    // Content shorter than the view is stretched to fill it: in a room of 400, 250 becomes 400 and
    // 900 stays.
    const float length = arrangedAxis == axis ? std::max(room, child->Measured(axis).preferred) : room - Gutter();
    child->SetSlot(arrangedAxis, 0, length);
  }
}

void ScrollView::Settle(Inherited&) {
  // This also turns the huge offset of ScrollToEnd into MaxOffset, and catches content that has
  // shrunk.
  const float inRange = Clamp(Offset(), 0, MaxOffset());
  if (inRange != Offset()) ScrollTo(inRange);
}

void ScrollView::Paint(Painter& painter, const Rect& box) {
  if (Gutter() == 0) return;
  constexpr float kThickness = theme::kScrollBarThickness;
  const auto stretch = [&](float start, float length) {
    // Y grows upwards but `start` counts from the top, so in a box of 0 to 400 a start of 0 and a
    // length of 100 cover 300 to 400.
    return axis == kAxisY ? Rect::FromSize({box.max.x - kThickness, box.max.y - start - length}, {kThickness, length})
                          : Rect::FromSize({box.min.x + start, box.min.y}, {length, kThickness});
  };
  painter.Fill(stretch(0, box.Size()[axis]), theme::kEdge, kThickness);
  painter.Fill(stretch(ThumbStart(), ThumbLength()), grip == Grip::Bar ? theme::kAccent : theme::kFaintText,
               kThickness);
}

bool ScrollView::AddLook(Fingerprint& print) const {
  print.Add(axis, Gutter(), grip);
  if (Gutter() > 0) print.Add(ThumbStart(), ThumbLength());
  return true;
}

float ScrollView::Gutter() const { return showsBar && MaxOffset() > 0 ? kGutter : 0; }

/// From the top or the left edge.
float ScrollView::Along(Vec2 screenPoint) const {
  const Vec2 local = Frame().ScreenToLocal(screenPoint);
  return axis == kAxisY ? Frame().LocalRect().max.y - local.y : local.x - Frame().LocalRect().min.x;
}

bool ScrollView::IsOnBar(Vec2 screenPoint) const {
  const Vec2 local = Frame().ScreenToLocal(screenPoint);
  const Rect box = Frame().LocalRect();
  // The whole gutter takes the press, not just the drawn bar.
  return Gutter() > 0 && (axis == kAxisY ? box.max.x - local.x : local.y - box.min.y) <= Gutter();
}

float ScrollView::ThumbLength() const {
  const float view = Frame().ActualSize()[axis];
  // The thumb's share of the view is the view's share of the content, but at least 48: a view of
  // 400 on 8000 would give 20. It never outgrows the view.
  return std::min(view, std::max(kShortestThumb, view * view / (view + MaxOffset())));
}

float ScrollView::ThumbStart() const {
  // Callers make sure first that the bar shows, so MaxOffset is above 0 here.
  return (Frame().ActualSize()[axis] - ThumbLength()) * InverseLerp(0, MaxOffset(), Offset());
}

void ScrollIntoView(const Object& widget) {
  const auto* rect = widget.Get<RectTransform>();
  // Goes from the innermost list outwards, as each Reveal moves the widget within the lists around
  // it.
  for (const Object* above = widget.Parent(); rect && above; above = above->Parent()) {
    if (auto* list = above->Get<ScrollView>()) list->Reveal(*rect);
  }
}

}  // namespace kavit
