/*
 * Maps a plane to the screen through two values, the middle of the view and half the height it
 * shows, and moves both by gestures or towards a goal. Update handles pinches, pans and the glide,
 * while drags and the wheel come in as events. A pan or zoom drops the goal, which otherwise stays
 * and keeps the area fitted even when the widget changes size.
 */
#include "mods/editor/pan_zoom_view.h"

#include "engine/platform/input.h"
#include "engine/widgets/drawing/painter.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

constexpr float kGlide = 0.2f;              ///< The share of the way that is left which a frame covers.
constexpr float kRoomAround = 1.4f;         ///< How much more than an area it shows.
constexpr float kCrowded = 6, kRoomy = 24;  ///< Canvas units between the lines of a grid.

}  // namespace

// A widget 800 high with a size of 5 gives 80 canvas units to one of the plane. The minimum of 1
// keeps the scale above zero, as FromScreen divides by it.
float PanZoomView::Scale() const { return std::max(Frame().ActualSize().y, 1.0f) / 2 / size; }

void PanZoomView::Update() {
  const Input& input = Service<Input>();
  if (input.TouchCount() == 0) wasZoomed = false;
  if (fingers > 0 && input.TouchCount() == 2) Pinch();
  if (const std::optional<PanGesture> pan = input.Pan()) {
    const Object* under = Service<Widgets>().WidgetAt(pan->from);
    if (under && under->IsWithin(Owner())) Pan(pan->from, pan->to);
  }
  if (goal) Glide();
  center = glm::clamp(center, -reach, reach);
}

void PanZoomView::Glide() {
  const Vec2 room = Frame().ActualSize();
  if (room.x <= 0 || room.y <= 0) return;
  // The area must fit both ways: 10 by 5 in a room of 400 by 800 needs a height of 20 to get its
  // width in.
  const float height = std::max(goal->Height(), goal->Width() * room.y / room.x);
  // The first placement jumps all the way. A widget without a size has returned above, so the jump
  // is kept for when it has one.
  const float share = std::exchange(wasPlaced, true) ? kGlide : 1;
  size = Lerp(size, Clamp(height / 2 * kRoomAround, minZoom, maxZoom), share);
  center = Lerp(center, goal->Center(), share);
}

void PanZoomView::Pinch() {
  const Touch &a = Service<Input>().Touches()[0], &b = Service<Input>().Touches()[1];
  const float before = Distance(a.position - a.delta, b.position - b.delta), now = Distance(a.position, b.position);
  wasZoomed = true;
  if (before > 0 && now > 0) Zoom((a.position + b.position) / 2.0f, before / now);
}

void PanZoomView::OnDrag(const PointerEvent& event) {
  if (!wasZoomed && fingers < 2) Pan(event.position - event.delta, event.position);
}

void PanZoomView::OnScroll(const PointerEvent& event) {
  Zoom(event.position, ZoomGesture{event.position, event.wheel}.SizeFactor());
}

void PanZoomView::Pan(Vec2 fromScreen, Vec2 toScreen) {
  goal.reset();
  center += FromScreen(fromScreen) - FromScreen(toScreen);
}

void PanZoomView::Zoom(Vec2 screenPoint, float factor) {
  goal.reset();
  // The plane point under the fingers is read before and after the size changes, and the
  // difference moves the middle, so that point stays put unless the reach stops it.
  const Vec2 anchor = FromScreen(screenPoint);
  size = Clamp(size * factor, minZoom, maxZoom);
  center += anchor - FromScreen(screenPoint);
}

void PanZoomView::Paint(Painter& painter, const Rect& box) {
  painter.Fill(box, color);
  painter.PushClip(box);
  PaintPlane(painter, box);
  painter.PopClip();
}

void PanZoomView::PaintGrid(Painter& painter, const Rect& area, float step, float opacity) const {
  const float gap = step * Scale();
  if (gap <= kCrowded) return;
  const Color ink = kWhite.WithAlpha(opacity * InverseLerp(kCrowded, kRoomy, gap));
  const Vec2 origin = ToLocal(Vec2(0));
  // The first line at or after the area's edge: with the origin at 5, a gap of 10 and the edge at
  // 22, it is 25.
  const Vec2 first = origin + glm::ceil((area.min - origin) / gap) * gap;
  for (float x = first.x; x <= area.max.x; x += gap) painter.Fill({{x - 1, area.min.y}, {x + 1, area.max.y}}, ink);
  for (float y = first.y; y <= area.max.y; y += gap) painter.Fill({{area.min.x, y - 1}, {area.max.x, y + 1}}, ink);
}

void ViewHandle::OnBeginDrag(const PointerEvent& event) { grip = position() - view->FromScreen(event.pressPosition); }

Vec2 PointOnSide(const Rect& box, Vec2i side) { return box.Center() + box.Size() / 2.0f * Vec2(side); }

Rect WithSideAt(Rect box, Vec2i side, Vec2 point, float shortestSide) {
  for (const int axis : {0, 1}) {
    // A side stops short of its opposite: on a box from 0 to 10, dragging the upper side to -4
    // with a shortest side of 1 leaves 0 to 1.
    if (side[axis] > 0) box.max[axis] = std::max(point[axis], box.min[axis] + shortestSide);
    if (side[axis] < 0) box.min[axis] = std::min(point[axis], box.max[axis] - shortestSide);
  }
  return box;
}

}  // namespace kavit
