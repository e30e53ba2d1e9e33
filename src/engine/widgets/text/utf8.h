#pragma once

#include <string>
#include <string_view>

namespace kavit {

/// Takes the first letter off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeLetter(std::string_view& utf8);
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view letters);

}  // namespace kavit
