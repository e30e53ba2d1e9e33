#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace kavit {

/// The finite number that is all of the text, spaces around it aside. The decimal point is "." in every locale.
inline std::optional<float> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace kavit
