#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace kavit {

class RectTransform;

/// One kind of colour field, such as a ring or a bar. It paints the `Image` on its object with the very colours that it
/// gives when picked. Points count from the middle of the field.
class SpecificSettingAndCompute : public Component {
 public:
  Ref<RectTransform> indicator;  ///< The marker, if it has one.

  /// Transparent where there is nothing to pick.
  Color ColorOn(Vec2 point) const;
  /// Where a drag that has strayed to `point` still picks.
  virtual Vec2 Confine(Vec2 point) const { return Area().Closest(point); }
  /// The colour was chosen elsewhere.
  virtual void Follow(Color) {}
  /// The player picked there.
  virtual void MarkPoint(Vec2 point) { PlaceIndicator(point); }

 protected:
  /// Also a little beyond the field's edge.
  virtual Color ColorAt(Vec2 point) const = 0;
  /// How far the point lies inside the field's edge; negative outside.
  virtual float Depth(Vec2 point) const;
  virtual TexturePtr Draw() const;

  Rect Area() const;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 ShareOf(Vec2 point) const;
  void PlaceIndicator(Vec2 point) const;
  void Redraw() { isStale = true; }

 private:
  friend class ColorPicker;
  void DrawIfStale();

  bool isStale = true;
};

/// A field that colours are picked from. Its look is the `SpecificSettingAndCompute` on its object, which has a fixed
/// size.
class ColorPicker final : public Component, public IPressListener, public IDragListener {
 public:
  Event<Color> selectedColorEvent;  ///< The player picked.

  /// Moves the marker to a colour that was chosen elsewhere.
  void SetSelectedColorWithoutEvent(Color color);
  /// Picks at the screen point, or at the field's edge if the point is off it.
  void PickNear(Vec2 screenPoint);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { PickNear(event.position); }
  bool KeepsEveryDrag() const override { return true; }

 private:
  void LateUpdate() override { Kind().DrawIfStale(); }
  SpecificSettingAndCompute& Kind() const { return Owner().Require<SpecificSettingAndCompute>(); }
  Vec2 ToLocal(Vec2 screenPoint) const;
  void Pick(Vec2 point);

  bool isPicking = false;
};

}  // namespace kavit
