#pragma once

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class ColorPickerTextUtility;

enum class ColorChannel { R, G, B, A, H, S, V };

/// From 0 to 1.
float ChannelOf(Color color, ColorChannel channel);
/// A change of hue, saturation or value makes the colour opaque.
Color WithChannel(Color color, ColorChannel channel, float value);

/// The colour that the fields, sliders and texts of one picker share: each writes to it, and follows its event.
class ColorHub final : public Component {
 public:
  Event<Color> onColorChange;
  Ref<ColorPickerTextUtility> colorPickerText;  ///< The field that it can be typed into, if any.

  Color SelectedColor() const { return selectedColor; }
  /// The colour that it already holds raises no event.
  void SetSelectedColor(Color color);
  void SetChannel(ColorChannel channel, float value) { SetSelectedColor(WithChannel(selectedColor, channel, value)); }

 private:
  void OnStart() override { onColorChange.Raise(selectedColor); }

  Color selectedColor = kWhite;
};

}  // namespace kavit
