#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class Pixel;
class PolygonCollider;

/// Covers the stage and takes its touches, until the editor is applied. The wheel still zooms.
class StageTool : public Graphic, public IPressListener, public IDragListener, public IClickListener {
 public:
  StageTool() { catchesPointer = true; }

  void OnPointerDown(const PointerEvent& event) final { OnDrag(event); }
  void OnDrag(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnClick(const PointerEvent&) final {}

 protected:
  /// The finger is at this point of the selected part.
  virtual void Touch(Vec2 point) = 0;
  virtual void Lift() = 0;

 private:
  void OnCreate() final;
};

/// Adds one point to a polygon, where the finger lifts.
class PolygonPointAdder final : public StageTool {
 public:
  Ref<PolygonCollider> polygonCollider;

  void Paint(Painter& painter, const Rect& box) override;

 private:
  void Touch(Vec2 point) override;
  void Lift() override;

  std::optional<Vec2> thisAddPoint;
};

/// Chooses the eyes of the selected head. Each touch switches one pixel: the last visible one that it passed. The marks
/// are drawn over the head, whose picture is never changed.
class BlinkScript final : public StageTool {
 public:
  Ref<Pixel> pixel;

  void Paint(Painter& painter, const Rect& box) override;

 private:
  void Touch(Vec2 point) override;
  void Lift() override { lastPixelPos.reset(); }
  void Switch(Vec2 place);

  std::optional<Vec2> lastPixelPos;
};

}  // namespace kavit
