#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

// The two kinds of value that a save holds as text.

namespace kavit {

/// Two characters from '0' to '?' for each byte, the high half first.
std::string EncodePictureText(std::span<const uint8_t> bytes);
/// Any text gives some bytes; whether they are a picture is for the image decoder to say.
std::vector<uint8_t> DecodePictureText(std::string_view text);

/// As in "RGBA(1.000, 0.502, 0.000, 1.000)".
std::string ColorText(Color color);
/// Empty unless there are four finite numbers between the brackets.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace kavit
