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

/// The kinds of field, by the numbers that they are stored under.
enum class ColorPickerType { RGB_REC, HSV_CIRCLE, HSV_SATURATION_VALUE_TRIANGLE, HSV_BAR, TEXTURE_DRIVEN };

/// A field that colours are picked from. Its look is the `SpecificSettingAndCompute` of its kind, which it puts on its
/// object; the field keeps the object's size.
class ColorPicker final : public Component, public IPressListener, public IDragListener, public IHoverListener {
 public:
  Event<Color> selectedColorEvent;  ///< The player picked.
  Event<Color> overColorEvent;      ///< The pointer came over another colour, or left the field.

  ColorPickerType TypeOfPicker() const { return typeOfPicker; }
  /// Shows a field of that kind in place of the last one. A kind that it does not know is a rainbow.
  void SetTypeOfPicker(ColorPickerType type);
  /// Transparent while the pointer is over no colour.
  Color OverColor() const { return overColor; }
  void SetOverColor(Color color);

  /// Moves the marker to a colour that was chosen elsewhere.
  void SetSelectedColorWithoutEvent(Color color);
  /// Picks at the screen point, or at the field's edge if the point is off it.
  void PickNear(Vec2 screenPoint);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { PickNear(event.position); }
  bool KeepsEveryDrag() const override { return true; }
  void OnPointerOver(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { SetOverColor(kClear); }

 private:
  void OnStart() override { UpdateTexture(); }
  void LateUpdate() override;
  /// Makes the field of the kind, if it shows another, and draws it again.
  void UpdateTexture();
  template <class Kind>
  void Become();
  Vec2 ToLocal(Vec2 screenPoint) const;
  /// What a pick there would give.
  Color ColorUnder(Vec2 point) const;
  void Pick(Vec2 point);

  ColorPickerType typeOfPicker = ColorPickerType::RGB_REC;
  Ref<SpecificSettingAndCompute> actualSpecificSetting;
  Color overColor = kClear;
  bool isPicking = false;
};

}  // namespace kavit
