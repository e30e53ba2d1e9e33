/*
 * Turns bytes, glow maps and short texts into the characters that files hold, and back again. The
 * functions come in pairs that must change together, or files already written will be read
 * wrongly. A glow map becomes a list of rectangles in `MapToArray`, with corners written by
 * `IntToHexPair`, and `ArrayToMap` paints them again.
 */
#include "mods/format/mod_encoding.h"

#include <algorithm>

#include "mods/format/mod_records.h"

namespace kavit::ModPacker {
namespace {

constexpr size_t kRectangleLength = 8;

char Digit(int value) { return char(value < 10 ? '0' + value : 'A' + value - 10); }
// Unsigned, so that a character above 127 gives a large number and not a negative one.
int DigitValue(unsigned char digit) { return digit < 'A' ? digit - '0' : digit - 'A' + 10; }

/// The glowing pixels that no rectangle covers yet.
class UncoveredPixels {
 public:
  // Works on a copy, because covered pixels are erased as the rectangles are found.
  explicit UncoveredPixels(const Texture& glow) : rest(glow) {}

  // The searches for runs look one pixel past the edges, so they depend on `GetPixel` giving
  // something that is not fully opaque there.
  bool Has(int x, int y) const { return rest.GetPixel(x, y).a == 255; }
  int EndOfRun(int x, int y) const {
    while (Has(x + 1, y)) ++x;
    return x;
  }
  /// Covers the pixels from `left` to `right`, if they are one whole run.
  bool TakeRun(int left, int right, int y) {
    if (Has(left - 1, y) || !Has(left, y) || EndOfRun(left, y) != right) return false;
    for (int x = left; x <= right; ++x) rest.SetPixel(x, y, {0, 0, 0, 0});
    return true;
  }

 private:
  Texture rest;
};

}  // namespace

std::string BytesToAscii(std::span<const uint8_t> bytes) {
  std::string text(bytes.size() * 2, 'A');
  // High half first: 79 is 4 * 16 + 15, which gives "EP".
  for (size_t i = 0; i < bytes.size(); ++i) {
    text[2 * i] = char('A' + bytes[i] / 16);
    text[2 * i + 1] = char('A' + bytes[i] % 16);
  }
  return text;
}

std::vector<uint8_t> AsciiToBytes(std::string_view text) {
  if (text.size() % 2 != 0) throw ModError("A picture or sound is cut short");
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(16 * (text[2 * i] - 'A') + text[2 * i + 1] - 'A');
  return bytes;
}

// 1000 is 62 * 16 + 8, and 62 is written as 'A' + 52, so the pair is "u8". This is how two
// characters reach past 255.
std::string IntToHexPair(int coordinate) { return {Digit(coordinate / 16), Digit(coordinate % 16)}; }

int HexPairToInt(std::string_view pair) { return 16 * DigitValue(pair[0]) + DigitValue(pair[1]); }

std::vector<std::string> MapToArray(const Texture& glow) {
  std::vector<std::string> rectangles;
  UncoveredPixels uncovered(glow);
  for (int bottom = 0; bottom < glow.Height(); ++bottom) {
    for (int left = 0; left < glow.Width(); ++left) {
      if (!uncovered.Has(left, bottom)) continue;
      const int right = uncovered.EndOfRun(left, bottom);
      int top = bottom;
      while (uncovered.TakeRun(left, right, top)) ++top;
      // A rectangle grows upwards while the next row has a run with exactly the same ends. A block
      // over columns 2 to 4 and rows 1 to 2 becomes "02010403".
      rectangles.push_back(IntToHexPair(left) + IntToHexPair(bottom) + IntToHexPair(right) + IntToHexPair(top));
    }
  }
  return rectangles;
}

TexturePtr ArrayToMap(std::span<const std::string> rectangles, int width, int height) {
  // Only corners are marked and then summed up, so a file full of huge rectangles takes no longer than any other.
  const int stride = width + 1;
  // One more column and row than the picture, since a rectangle that touches the right or top edge
  // has its closing marks there.
  std::vector<int> corners(size_t(stride) * size_t(height + 1));
  for (const std::string_view entry : rectangles) {
    if (entry.size() < kRectangleLength) throw ModError("A glow rectangle is cut short");
    const auto number = [&](size_t index) { return HexPairToInt(entry.substr(2 * index)); };
    // The right column is included in the file, hence the + 1. Clamping from `left` makes a
    // reversed or outlying rectangle empty, and its four marks then cancel out.
    const int left = std::clamp(number(0), 0, width), right = std::clamp(number(2) + 1, left, width);
    const int bottom = std::clamp(number(1), 0, height), top = std::clamp(number(3), bottom, height);
    ++corners[bottom * stride + left];
    --corners[bottom * stride + right];
    --corners[top * stride + left];
    ++corners[top * stride + right];
  }

  TexturePtr map = MakeTexture(width, height);
  const std::span<Color32> pixels = map->EditPixels();
  std::vector<int> layers(width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0, change = 0; x < width; ++x) {
      change += corners[y * stride + x];
      // `change` sums the marks along the row and `layers` sums those rows upwards, so `layers[x]`
      // is the number of rectangles over this pixel. For "02010403", row 1 adds 1 to columns 2 to
      // 4, and row 3 takes it away again.
      layers[x] += change;
      if (layers[x] > 0) pixels[y * width + x] = kWhite.ToBytes();
    }
  }
  return map;
}

std::string EncryptJson(std::string text) {
  // Going forwards, each character is combined with a neighbour that is still unchanged. The last
  // one stays as it is, so `DecryptJson` has to begin at the end and work back.
  for (size_t i = 1; i < text.size(); ++i) text[i - 1] ^= text[i];
  return text;
}

std::string DecryptJson(std::string text) {
  for (size_t i = text.size(); i > 1; --i) text[i - 2] ^= text[i - 1];
  return text;
}

}  // namespace kavit::ModPacker
