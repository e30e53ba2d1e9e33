#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace kavit {

/// One pixel as it is stored, with straight alpha. Plain data, so that pictures and corners are copied and cleared as
/// blocks: `Color32{}` is transparent black.
struct Color32 {
  uint8_t r, g, b, a;

  bool operator==(const Color32&) const = default;
};

/// Hue, saturation and value, each 0..1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};

/// A colour with straight alpha, each channel nominally 0..1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return From({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0}).WithAlpha(alpha);
  }
  static constexpr Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
  static Color FromHsv(Hsv hsv, float alpha = 1);
  /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color32 ToBytes() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }
  Hsv ToHsv() const;
  /// RRGGBB or RRGGBBAA in capitals, with no '#'.
  std::string ToHex(bool withAlpha = false) const;

  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;

 private:
  static constexpr uint8_t Byte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? uint8_t(channel * 255 + 0.5f) : 0;
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline bool NearlyEqual(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace kavit
