/*
 * Turns pictures and colours into the text that a save holds, and back again, each pair of
 * functions being the inverse of the other.
 */
#include "saves/format/save_text.h"

#include <fmt/core.h>

#include "engine/math/number_text.h"

namespace kavit {

std::string EncodePictureText(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (const uint8_t byte : bytes) {
    text += char('0' + (byte >> 4));
    text += char('0' + (byte & 15));
  }
  return text;
}

std::vector<uint8_t> DecodePictureText(std::string_view text) {
  std::vector<uint8_t> bytes(text.size() / 2);
  // The high character's '0' adds 48 * 16 = 768, a multiple of 256 that the cast drops. So ":?"
  // gives 58 * 16 + 63 - 48 = 943, which becomes 175, or 0xAF.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(text[2 * i] * 16 + text[2 * i + 1] - '0');
  return bytes;
}

std::string ColorText(Color color) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

std::optional<Color> ParseColor(std::string_view text) {
  const size_t open = text.find('(');
  // Without a '(' the search starts at `npos` and finds nothing, so one test covers both brackets.
  const size_t close = text.find(')', open);
  if (close == text.npos) return std::nullopt;
  text = text.substr(open + 1, close - open - 1);

  Color color;
  for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
    const size_t comma = text.find(',');
    const std::optional<float> value = ParseNumber(text.substr(0, comma));
    if (!value) return std::nullopt;
    *channel = *value;
    text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
  }
  return color;
}

}  // namespace kavit
