#pragma once

#include <string>

#include "engine/widgets/pointer/pointer_event.h"
#include "ui/color_picker/color_hub.h"

namespace kavit {

class ColorPicker;

/// Lies over a ring and the triangle in its hole. A drag stays with the one that it began on.
class ColorPickerRaycaster final : public Component, public IPressListener, public IDragListener {
 public:
  Ref<ColorPicker> triangleColorPicker, circleColorPicker;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { originalHitTarget = nullptr; }
  bool KeepsEveryDrag() const override { return true; }

 private:
  Ref<ColorPicker> originalHitTarget;
};

/// Shows one channel of a colour on the slider of its object.
class ColorPickerSliderUtility final : public Component {
 public:
  ColorChannel selectedMode = ColorChannel::R;

  void UpdateValueFromColor(Color color) const;
};

/// Shows a colour in the text of its object. If that is a text field, it also reads "#RRGGBB" as it is typed.
class ColorPickerTextUtility final : public Component {
 public:
  enum class Mode { RGB, RGBA, R, G, B, A, HSV, H, S, V };
  enum class Option { Decimal, OneDecimal, TwoDecimals, ThreeDecimals, Hexadecimal };

  Mode selectedMode = Mode::RGB;
  Option selectedOption = Option::Decimal;
  Event<Color> onColorChange;  ///< After each letter. An unfinished entry gives the last colour again.

  void UpdateValueFromColor(Color color);
  /// Completes an unfinished entry, and reads it.
  void PadInputWithF() const;

 private:
  void OnCreate() override;
  void UpdateValueFromString(const std::string& typed);
  std::string TextOf(Color color) const;
  std::string ValueToString(Color color, ColorChannel channel) const;

  Color colBase;  ///< The last one shown or read.
};

}  // namespace kavit
