#pragma once

#include "engine/widgets/drawing/graphic.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

/// A window on a longer child, moved by dragging, the wheel or the bar, which shows only when there is more to see.
/// The content's `anchoredPosition` is how far it is scrolled: y from 0 upwards, or x from 0 downwards.
class ScrollView final : public Graphic, public IPressListener, public IDragListener, public IScrollListener {
 public:
  Watched<Ref<RectTransform>> content;  ///< One of its children.
  Watched<Axis> axis = kAxisY;
  float decelerationRate = 0.05f;  ///< The share of a fling's speed that is left after a second.
  Watched<bool> showsBar = true;

  ScrollView() { catchesPointer = true; }

  /// From the top or the left, in canvas units.
  float Offset() const;
  float MaxOffset() const;
  /// Goes there at once and stops. The next layout brings it back into range.
  void ScrollTo(float offset);
  /// Ends a fling.
  void Stop() { velocity = wheelLeft = 0; }
  void ScrollToStart() { ScrollTo(0); }
  void ScrollToEnd() { ScrollTo(1e9f); }
  /// Scrolls by the least that shows all of a widget inside it.
  void Reveal(const RectTransform& widget);

  /// Whether a drag that starts this way, in screen pixels, would scroll it.
  bool ScrollsWith(Vec2 movement) const;
  /// Whether a screen point lies off one of its long sides.
  bool IsBeside(Vec2 screenPoint) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void AddSettings(Fingerprint& print) const override;
  Extent Measure(Axis measuredAxis) override;
  void Arrange(Axis arrangedAxis) override;
  void AddShownSettings(Fingerprint& print) const override { print.Add(Offset()); }
  void Settle(Inherited& state) override;
  void Paint(Painter& painter, const Rect& box) override;
  bool AddLook(Fingerprint& print) const override;

 private:
  enum class Grip { None, Content, Bar };

  void OnCreate() override { Frame().clipsChildren = true; }
  void OnDisable() override;
  void Update() override;
  void SetOffset(float offset);
  void SetGrip(Grip newGrip);
  float Gutter() const;
  float Along(Vec2 screenPoint) const;
  bool IsOnBar(Vec2 screenPoint) const;
  float ThumbLength() const;
  float ThumbStart() const;

  Grip grip = Grip::None;
  float gripAlong = 0, gripOffset = 0;
  float velocity = 0, lastOffset = 0;
  float wheelLeft = 0;  ///< What the wheel has asked for and the list has yet to glide.
};

/// Scrolls every list that `widget` is in until it shows.
void ScrollIntoView(const Object& widget);

}  // namespace kavit
