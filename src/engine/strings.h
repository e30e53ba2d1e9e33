#pragma once

#include <string>
#include <string_view>

namespace kavit {

/// Of the letters A to Z only, whatever the locale.
inline std::string LowerCase(std::string text) {
  for (char& letter : text)
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  return text;
}

/// What a file is called in lists: "my.scene.kavsave" is "my".
inline std::string BeforeFirstDot(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.find('.')));
}

}  // namespace kavit
