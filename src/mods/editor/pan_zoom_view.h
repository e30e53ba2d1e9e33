#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// A window on a plane, which a finger or the middle button pans, and a pinch or the wheel zooms.
class PanZoomView : public Graphic, public IPressListener, public IDragListener, public IScrollListener {
 public:
  float minZoom = 0.1f, maxZoom = 5;  ///< Limits for half the height of what it shows.
  float reach = 10;                   ///< How far its middle may get from the origin.

  PanZoomView() { catchesPointer = true; }

  /// Glides until the area just fits, and keeps it so until the player moves the view.
  void Show(const Rect& area) { goal = area; }

  /// Canvas units to a unit of the plane.
  float Scale() const;
  Vec2 ToLocal(Vec2 point) const { return (point - center) * Scale(); }
  Rect ToLocal(const Rect& area) const { return {ToLocal(area.min), ToLocal(area.max)}; }
  Vec2 ToScreen(Vec2 point) const { return Frame().ScreenPose().TransformPoint(ToLocal(point)); }
  Vec2 FromScreen(Vec2 screenPoint) const { return center + Frame().ScreenToLocal(screenPoint) / Scale(); }

  void OnPointerDown(const PointerEvent&) override { ++fingers; }
  void OnPointerUp(const PointerEvent&) override { --fingers; }
  void OnDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;
  void Paint(Painter& painter, const Rect& box) final;

 protected:
  virtual void PaintPlane(Painter& painter, const Rect& box) = 0;
  /// Lines that are `step` apart, which fade as they crowd.
  void PaintGrid(Painter& painter, const Rect& area, float step, float opacity) const;
  void Update() override;
  /// How many fingers are down on it.
  int Fingers() const { return fingers; }

 private:
  void OnCreate() override { Frame().clipsChildren = true; }
  void Glide();
  void Pinch();
  void Pan(Vec2 fromScreen, Vec2 toScreen);
  void Zoom(Vec2 screenPoint, float factor);

  Vec2 center{0};
  float size = 1;
  std::optional<Rect> goal;
  int fingers = 0;
  bool wasZoomed = false;  ///< After a pinch, nothing pans until every finger has lifted.
  bool wasPlaced = false;
};

/// Keeps its widget on a point of the view that it is in, and lets the player drag that point.
class ViewHandle final : public Component, public IDragListener, public IPressListener, public IClickListener {
 public:
  std::function<Vec2()> position;
  std::function<void(Vec2)> moveTo;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { moveTo(view->FromScreen(event.position) + grip); }
  void OnClick(const PointerEvent&) override {}

 private:
  void OnCreate() override { view = Owner().GetInParents<PanZoomView>(); }
  void LateUpdate() override { Get<RectTransform>()->anchoredPosition = view->ToLocal(position()); }

  Ref<PanZoomView> view;
  Vec2 grip{0};
};

/// Draws over the view that it is in. Its widget covers that view.
class ViewDrawing final : public Graphic {
 public:
  std::function<void(Painter&, const PanZoomView&)> draw;

  void Paint(Painter& painter, const Rect&) override { draw(painter, *Owner().GetInParents<PanZoomView>()); }
};

/// A corner or the middle of a side. Each axis of `side` is -1, 0 or 1.
Vec2 PointOnSide(const Rect& box, Vec2i side);
/// The box with that corner or side dragged to a point, while the opposite one stays.
Rect WithSideAt(Rect box, Vec2i side, Vec2 point, float shortestSide);

}  // namespace kavit
