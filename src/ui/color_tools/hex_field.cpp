/*
 * Keeps a hexadecimal field and a colour preview in step, in both directions.
 */
#include "ui/color_tools/hex_field.h"

#include <cctype>

#include "engine/widgets/controls/text_field.h"
#include "ui/color_tools/popup_color_picker.h"

namespace kavit {

void ColorToHex::ChangeColor() {
  lastColor = colorPreview->Value();
  colorHex = lastColor.ToHex();
  inputField->text = colorHex;
}

void ColorToHex::Update() {
  // What the player is typing is read when the edit ends.
  if (!inputField->IsFocused() && colorPreview->Value() != lastColor) ChangeColor();
}

void HexToColor::Apply() {
  color = *Color::Parse(Digits(inputField->text));
  colorPreview->ChangeColor(color);
  // Rewrites the field even if the colour is the same, when `Update` would see no change.
  colorToHex->ChangeColor();
}

std::string HexToColor::Digits(std::string_view typed) {
  if (typed.starts_with('#')) typed.remove_prefix(1);
  std::string digits;
  for (const unsigned char letter : typed) {
    // 'z' becomes 'Z' and is held to 'F', so "#12z" ends as "12F000".
    const int digit = Clamp(std::toupper(letter), '0', 'F');
    if (digit <= '9' || digit >= 'A') digits += char(digit);
  }
  digits.resize(6, '0');
  return digits;
}

}  // namespace kavit
