/*
 * Breaks a text into lines and places each letter by the advances and kernings of Fonts. Set calls
 * AddLine until the text runs out or maxLines is reached, and has EndWithEllipsis shorten a line
 * that is too wide or leaves text over. The lines share one run of letters, so just the newest can
 * grow or shrink.
 */
#include "engine/widgets/text/text_layout.h"

#include "engine/scene/services.h"
#include "engine/widgets/text/utf8.h"
#include "engine/widgets/theme.h"
#include "engine/widgets/widgets.h"

namespace kavit {
namespace {

constexpr char32_t kEllipsis = U'…';
/// Keeps rounding from breaking a text that was given exactly the width it asked for.
constexpr float kSlack = 0.05f;

}  // namespace

void TextLayout::Set(std::string_view utf8, const Options& newOptions) {
  options = newOptions;
  letters.clear();
  lines.clear();
  whole = true;
  Fonts& fonts = Service<Widgets>().Typeface();
  // Runs at least once, so an empty text still has a line.
  do {
    const bool isLast = int(lines.size()) + 1 >= options.maxLines;
    // The last line runs past the width instead of wrapping, and the ellipsis then cuts it back.
    utf8 = AddLine(utf8, options.wrap && !isLast, fonts);
    if (lines.back().width > options.width + kSlack || (isLast && !utf8.empty())) EndWithEllipsis(fonts);
    if (isLast) break;
  } while (!utf8.empty());
}

/// Returns what is left for the lines after it.
std::string_view TextLayout::AddLine(std::string_view rest, bool mayWrap, Fonts& fonts) {
  Line& line = lines.emplace_back(Line{letters.size(), letters.size(), 0});
  Line atBreak = line;
  std::string_view afterBreak;
  char32_t previous = 0;
  while (!rest.empty()) {
    const std::string_view fromHere = rest;
    char32_t code = TakeLetter(rest);
    if (code == '\n') break;
    if (code < ' ') code = ' ';
    if (code == ' ') {
      // The first space of a run marks where the line would end, while afterBreak moves past them
      // all, so a break swallows the whole run.
      if (previous != ' ') atBreak = line;
      afterBreak = rest;
    }
    const float x = line.width + (previous ? fonts.Kerning(options.weight, previous, code) * options.fontSize : 0);
    const float end = x + fonts.Advance(options.weight, code) * options.fontSize;
    // A line takes at least one letter however narrow the room, or Set would make no progress.
    // With letters 1 wide and a width of 3.5, "ab cd" overflows at c, goes back to "ab" and
    // returns "cd".
    if (mayWrap && code != ' ' && end > options.width + kSlack && line.end > line.first) {
      const bool betweenWords = atBreak.end > line.first;
      whole &= betweenWords;
      if (betweenWords) line = atBreak;
      letters.resize(line.end);
      return betweenWords ? afterBreak : fromHere;
    }
    letters.push_back({code, x});
    line.end = letters.size();
    line.width = end;
    if (code == '-' || code == '/') {
      atBreak = line;
      afterBreak = rest;
    }
    previous = code;
  }
  return rest;
}

void TextLayout::EndWithEllipsis(Fonts& fonts) {
  whole = false;
  Line& line = lines.back();
  const float width = fonts.Advance(options.weight, kEllipsis) * options.fontSize;
  // With letters and ellipsis 1 wide and a width of 5, seven letters shrink to four. If not even
  // the ellipsis fits, the line ends up empty.
  while (letters.size() > line.first && (line.width + width > options.width || letters.back().code == ' ')) {
    line.width = letters.back().x;
    letters.pop_back();
  }
  if (width <= options.width) {
    letters.push_back({kEllipsis, line.width});
    line.width += width;
  }
  line.end = letters.size();
}

float TextLayout::LineHeight() const { return options.fontSize * theme::kLineHeight; }

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, float(lines.size()) * LineHeight()};
}

}  // namespace kavit
