#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/widgets/layout/align.h"
#include "engine/widgets/text/fonts.h"

namespace kavit {

/// A text broken into lines, with each letter in its place.
class TextLayout {
 public:
  struct Options {
    FontWeight weight = FontWeight::Regular;
    float fontSize = 1;
    float width = std::numeric_limits<float>::infinity();
    bool wrap = false;
    int maxLines = std::numeric_limits<int>::max();
  };
  struct Letter {
    char32_t code;
    float x;  ///< From the start of its line.
  };
  struct Line {
    size_t first, end;  ///< Of `Letters`.
    float width;
  };

  /// What does not fit is cut off with an ellipsis.
  void Set(std::string_view utf8, const Options& newOptions);

  const Options& Settings() const { return options; }
  const std::vector<Letter>& Letters() const { return letters; }
  /// Never empty once set.
  const std::vector<Line>& Lines() const { return lines; }
  float LineHeight() const;
  Vec2 Size() const;
  /// Whether nothing was cut off and no word was split.
  bool Whole() const { return whole; }

 private:
  std::string_view AddLine(std::string_view rest, bool mayWrap, Fonts& fonts);
  void EndWithEllipsis(Fonts& fonts);

  Options options;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  bool whole = true;
};

}  // namespace kavit
