/*
 * Trims the text, then accepts it only if std::from_chars reads all that remains.
 */
#include "engine/math/number_text.h"

#include <charconv>
#include <cmath>

namespace kavit {

std::optional<float> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // from_chars itself refuses a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", hence the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace kavit
