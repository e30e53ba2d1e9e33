/*
 * Converts between UTF-8 and code points, where decoding is sure to end because TakeLetter removes
 * at least one byte each time.
 */
#include "engine/widgets/text/utf8.h"

#include <bit>

namespace kavit {

char32_t TakeLetter(std::string_view& utf8) {
  constexpr char32_t kReplacement = 0xfffd, kLastLetter = 0x10ffff;
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading ones count the letter's bytes, with none for ASCII. A single one marks a
  // continuation byte, which cannot start a letter.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t letter = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong is left in place, as it may start the next letter.
    if (utf8.empty() || (utf8.front() & 0xc0) != 0x80) return kReplacement;
    letter = letter << 6 | (utf8.front() & 0x3f);
    utf8.remove_prefix(1);
  }
  return letter <= kLastLetter ? letter : kReplacement;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string letters;
  while (!utf8.empty()) letters += TakeLetter(utf8);
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string utf8;
  for (const char32_t letter : letters) {
    const int tail = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // The cast keeps the low byte: for a tail of 2, 0xff80 >> 2 leaves 0xe0, so U+20AC becomes E2
    // 82 AC.
    utf8 += char(tail == 0 ? letter : 0xff80 >> tail | letter >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) utf8 += char(0x80 | (letter >> 6 * i & 0x3f));
  }
  return utf8;
}

}  // namespace kavit
