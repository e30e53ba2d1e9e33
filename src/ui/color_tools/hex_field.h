#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kavit {

class ColorPreview;
class TextField;

/// Writes the preview's colour into the hexadecimal field, as six upper-case digits, whenever the colour changes.
class ColorToHex final : public Component {
 public:
  Ref<ColorPreview> colorPreview;
  Ref<TextField> inputField;
  std::string colorHex;  ///< As last written.

  void ChangeColor();

 private:
  void Update() override;

  Color lastColor{0, 0, 0, 0};  ///< No preview has it, so the field is written in the first frame.
};

/// Reads the hexadecimal field into the preview, when an edit of it ends.
class HexToColor final : public Component {
 public:
  Ref<ColorPreview> colorPreview;
  Ref<ColorToHex> colorToHex;
  Ref<TextField> inputField;
  Color color;  ///< As last read.

  void Apply();

  /// Whatever was typed, as six digits: a character that is no digit becomes the nearest, or is dropped if it lies
  /// between "9" and "A", and missing digits are zeros.
  static std::string Digits(std::string_view typed);
};

}  // namespace kavit
