#pragma once

#include <optional>
#include <string_view>

namespace kavit {

/// A decimal number with '.' as its point, whatever the locale; blanks may surround it. Empty unless it is finite.
std::optional<float> ParseNumber(std::string_view text);

}  // namespace kavit
