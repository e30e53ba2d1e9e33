/*
 * Lets the player add, move and delete gates, and pan and zoom the sheet they lie on. A spawner
 * makes a gate and passes its own drag events on to that gate's `GateDrag`, so a new gate moves by
 * the same rules as an old one. The container moves the sheet beneath its view, and every zoom
 * ends in a pan that keeps one point still.
 */
#include "machines/chip/gate_editing.h"

#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/rect_transform.h"
#include "machines/chip/gates.h"
#include "machines/chip/global_vs_editor.h"

namespace kavit {
namespace {

constexpr float kDoomedAlpha = 0.4f;
constexpr float kSmallestZoom = 0.1f, kLargestZoom = 1;
constexpr float kZoomPerPixel = 0.003f;
constexpr int kCascadeLength = 6;  ///< Clicked gates step aside this often, so that none hides the one before.

bool IsOverBin(Vec2 screenPoint) { return GlobalVSEditor::Instance().gateDelete->CanDelete(screenPoint); }

Rect ViewOnScreen() {
  const Object& view = GlobalVSEditor::Instance().chipContainer->GetInParents<GateContainerMove>()->Owner();
  return view.Require<RectTransform>().ScreenRect();
}

}  // namespace

bool GateDelete::CanDelete(Vec2 screenPoint) const {
  return Owner().Require<RectTransform>().ScreenRect().Contains(screenPoint);
}

void GateDrag::MoveTo(Vec2 screenPoint) {
  auto& rect = Owner().Require<RectTransform>();
  const Vec2 place = Snap(rect.Parent()->ScreenToLocal(screenPoint) / kGateGrid, 1) * kGateGrid;
  const Vec2 size = rect.ActualSize();
  // The place is the gate's top left corner, so its size counts at the right and at the bottom.
  // With a reach of 1000, a gate 200 wide and 100 high keeps x in -1000 to 800 and y in -900 to
  // 1000.
  rect.anchoredPosition = {Clamp(place.x, -kSheetReach, kSheetReach - size.x),
                           Clamp(place.y, size.y - kSheetReach, kSheetReach)};
}

void GateDrag::HoldByMiddle() {
  auto& rect = Owner().Require<RectTransform>();
  // A gate that was just made has to be laid out before its rectangle can give a true centre.
  rect.LayOutNow();
  shift = rect.ScreenPosition() - rect.ScreenRect().Center();
}

void GateDrag::OnBeginDrag(const PointerEvent& event) {
  // Keeps the grip where the finger pressed, so the gate does not jump to it.
  shift = Owner().Require<RectTransform>().ScreenPosition() - event.pressPosition;
}

void GateDrag::OnDrag(const PointerEvent& event) {
  MoveTo(event.position + shift);
  Owner().Require<CanvasGroup>().alpha = IsOverBin(event.position) ? kDoomedAlpha : 1;
}

void GateDrag::OnEndDrag(const PointerEvent& event) {
  if (IsOverBin(event.position)) Owner().Destroy();
}

GateDrag* GateSpawner::Spawn() const {
  const GateBehaviour* added = GlobalVSEditor::Instance().AddGate(gate);
  if (!added) return nullptr;
  auto& drag = added->Owner().Require<GateDrag>();
  drag.HoldByMiddle();
  return &drag;
}

void GateSpawner::SpawnInView() {
  GateDrag* drag = Spawn();
  if (!drag) return;
  // Sibling 7 gives 7 % 6 = 1, a shift of two grid lengths on each axis; sibling 12 starts again
  // at the centre.
  const float aside = float(drag->Owner().SiblingIndex() % kCascadeLength) * 2 * kGateGrid;
  drag->OnDrag({.position = ViewOnScreen().Center() + Vec2(aside, -aside)});
}

void GateSpawner::OnBeginDrag(const PointerEvent&) { held = Spawn(); }

void GateSpawner::OnDrag(const PointerEvent& event) {
  if (held) held->OnDrag(event);
}

void GateSpawner::OnEndDrag(const PointerEvent& event) {
  if (!held) return;
  // Let go over the menu, it would lie out of sight.
  ViewOnScreen().Contains(event.position) ? held->OnEndDrag(event) : held->Owner().Destroy();
}

void GateContainerMove::OnDrag(const PointerEvent& event) {
  // With more fingers down, the drag belongs to the pinch in `Update`.
  if (Service<Input>().TouchCount() <= 1) Pan(event.delta);
}

void GateContainerMove::OnScroll(const PointerEvent& event) {
  ZoomAbout(event.position, Zoom() / ZoomGesture{event.position, event.wheel}.SizeFactor());
}

void GateContainerMove::Update() {
  const Input& input = Service<Input>();
  if (const auto pan = input.Pan()) Pan(pan->to - pan->from);
  // Forgetting the span makes the next pinch begin by measuring only; an old span would make the
  // zoom leap.
  if (input.TouchCount() != 2) return pinchSpan.reset();
  const float span = Distance(input.Touches()[0].position, input.Touches()[1].position);
  // Spreading the fingers by 100 pixels adds 0.3 to the zoom.
  if (pinchSpan) ZoomAbout(input.PointerPosition(), Zoom() + (span - *pinchSpan) * kZoomPerPixel);
  pinchSpan = span;
}

void GateContainerMove::Pan(Vec2 screenShift) {
  // Turns pixels into the parent's units. A parent scaled to zero gives no finite shift, and the
  // sheet then stays put.
  const Vec2 shift = screenShift / sheet->Parent()->ScreenPose().scale;
  // The reach shrinks with the sheet: at zoom 0.5 it is half as far.
  const float reach = kSheetReach * Zoom();
  if (IsFinite(shift)) sheet->anchoredPosition = glm::clamp(*sheet->anchoredPosition + shift, -reach, reach);
}

void GateContainerMove::ZoomAbout(Vec2 screenPoint, float scale) {
  // Taken before the scale changes, then used to find where that point went, so that `Pan` can
  // bring it back. The scale must be set before `Pan`, which reads it for its limits; at those
  // limits the point may still slip.
  const Vec2 fixedPoint = sheet->ScreenToLocal(screenPoint);
  sheet->Owner().SetLocalScale(Vec2(Clamp(scale, kSmallestZoom, kLargestZoom)));
  Pan(screenPoint - sheet->ScreenPose().TransformPoint(fixedPoint));
}

float GateContainerMove::Zoom() const { return sheet->Owner().LocalScale().x; }

}  // namespace kavit
