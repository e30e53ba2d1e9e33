/*
 * Converts colours to and from HSV and hexadecimal text.
 */
#include "engine/math/color.h"

#include <fmt/core.h>

#include <charconv>

namespace kavit {

Color Color::FromHsv(Hsv hsv, float alpha) {
  const auto channel = [&](float offset) {
    // Each channel is the same curve, shifted. For pure red (h 0, s 1, v 1) the sectors are 5, 3
    // and 1, which give 1, 0 and 0.
    const float sector = Repeat(offset + hsv.h * 6, 6);
    return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float range = high - std::min({r, g, b});
  // Greys and black have no hue, and would divide by zero below.
  if (range <= 0 || high <= 0) return {0, 0, high};
  const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  // A red leaning to blue has a negative sector: (1, 0, 0.5) gives -0.5, which wraps to a hue of
  // about 0.917.
  return {Repeat(sector / 6, 1), range / high, high};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() > 4 ? 2 : 1;
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return std::nullopt;
    // Doubles the digit: F becomes FF, 15 * 17 = 255.
    if (digits == 1) channels[i] *= 0x11;
  }
  return From({channels[0], channels[1], channels[2], channels[3]});
}

std::string Color::ToHex(bool withAlpha) const {
  const Color32 c = ToBytes();
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a).substr(0, withAlpha ? 8 : 6);
}

}  // namespace kavit
