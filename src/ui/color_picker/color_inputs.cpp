/*
 * Connects pointer, slider and text to the colour of a picker. A press over the ring and triangle
 * chooses which of them gets the whole drag. Colours go out to sliders and texts through
 * `UpdateValueFromColor`; typed text comes in through `UpdateValueFromString`, which tidies it,
 * keeps the result in `colBase` and raises the event.
 */
#include "ui/color_picker/color_inputs.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/text/utf8.h"
#include "ui/color_picker/color_fields.h"

namespace kavit {
namespace {

constexpr size_t kEntryLength = 7;  ///< "#RRGGBB"
constexpr std::string_view kChannelLetters = "RGBAHSV";
/// The channels of each mode, in the order of the modes.
constexpr std::string_view kModeChannels[] = {"RGB", "RGBA", "R", "G", "B", "A", "HSV", "H", "S", "V"};
constexpr float kRoundingSlack = 1e-3f;  ///< So that a whole number is not cut down to the one below.

/// A '#' and up to six digits; whatever is no digit becomes an F.
std::string TidyEntry(std::string_view typed) {
  // Decoded first, so that a letter of several bytes counts once and becomes a single F.
  std::u32string letters = DecodeUtf8(typed);
  // For nothing but spaces the search gives npos, which wraps to 0 when 1 is added, and everything
  // is erased.
  letters.erase(letters.find_last_not_of(U' ') + 1).erase(0, letters.find_first_not_of(U' '));
  if (letters.starts_with(U'#')) letters.erase(0, 1);
  std::string entry = "#";
  // Typing " #1g2" gives "#1F2". The test against 0x80 comes first because `isxdigit` takes no
  // values beyond a byte.
  for (const char32_t letter : letters.substr(0, kEntryLength - 1))
    entry += letter < 0x80 && std::isxdigit(int(letter)) ? char(letter) : 'F';
  return entry;
}

}  // namespace

void ColorPickerRaycaster::OnPointerDown(const PointerEvent& event) {
  const Object& ring = circleColorPicker->Owner();
  const float radius = Length(ring.Require<RectTransform>().ScreenToLocal(event.position));
  // Anything in the hole goes to the triangle, even beside it; `PickNear` then brings the point to
  // its edge.
  originalHitTarget = radius <= ring.Require<HSVCircle>().InnerRadius() ? triangleColorPicker : circleColorPicker;
  OnDrag(event);
}

void ColorPickerRaycaster::OnDrag(const PointerEvent& event) {
  if (originalHitTarget) originalHitTarget->PickNear(event.position);
}

void ColorPickerSliderUtility::UpdateValueFromColor(Color color) const {
  Owner().Require<Slider>().value = ChannelOf(color, selectedMode);
}

void ColorPickerTextUtility::OnCreate() {
  if (auto* field = Get<TextField>())
    field->onValueChanged.Subscribe(*this, [this](const std::string& typed) { UpdateValueFromString(typed); });
}

void ColorPickerTextUtility::UpdateValueFromColor(Color color) {
  colBase = color;
  auto* field = Get<TextField>();
  (field ? field->text : Owner().Require<Text>().text) = TextOf(color);
}

void ColorPickerTextUtility::PadInputWithF() const {
  auto& field = Owner().Require<TextField>();
  // "#12" becomes "#12FFFF". A longer text, such as "(R:255, G:0, B:0)", must not get here, as the
  // unsigned subtraction would wrap.
  if (field.text->size() < kEntryLength)
    field.SetText(*field.text + std::string(kEntryLength - field.text->size(), 'F'));
}

void ColorPickerTextUtility::UpdateValueFromString(const std::string& typed) {
  const std::string entry = Owner().Require<TextField>().text = TidyEntry(typed);
  // The entry has no alpha, so the last one stays.
  if (entry.size() == kEntryLength) colBase = Color::Parse(entry)->WithAlpha(colBase.a);
  onColorChange.Raise(colBase);
}

std::string ColorPickerTextUtility::TextOf(Color color) const {
  const std::string_view letters = kModeChannels[int(selectedMode)];
  // True for RGB and RGBA only; HSV keeps its letters and brackets even with hexadecimal numbers.
  const bool isHexCode = selectedOption == Option::Hexadecimal && letters.starts_with("RGB");
  std::string text;
  for (const char letter : letters) {
    std::string value = ValueToString(color, ColorChannel(kChannelLetters.find(letter)));
    if (letters.size() == 1) return value;
    text += isHexCode ? value : fmt::format("{}{}:{}", text.empty() ? "" : ", ", letter, value);
  }
  return isHexCode ? "#" + text : "(" + text + ")";
}

std::string ColorPickerTextUtility::ValueToString(Color color, ColorChannel channel) const {
  const float value = ChannelOf(color, channel);
  const float scale = channel < ColorChannel::H ? 255 : channel == ColorChannel::H ? 360 : 100;
  // A product of 28.9999 becomes 29.0009 and is cut to 29.
  const int whole = int(value * scale + kRoundingSlack);
  if (selectedOption == Option::Decimal) return std::to_string(whole);
  if (selectedOption == Option::Hexadecimal) return fmt::format("{:02X}", whole);
  // The option's own number is the count of decimals: `TwoDecimals` is 2, so a half reads "0.50",
  // on the scale of 0 to 1.
  return fmt::format("{:.{}f}", value, int(selectedOption));
}

}  // namespace kavit
