#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace kavit {

enum class FontWeight : uint8_t { Regular, Medium, Bold };

/// A glyph's picture: white, with its coverage as alpha. Null for a blank.
struct GlyphPicture {
  TexturePtr texture;
  Vec2 offset{0};  ///< From the pen on the baseline to the bottom left corner, in pixels.
};

/// The interface's typeface and icons. Measures are in font sizes and do not depend on the screen, so a text breaks at
/// the same words on all of them.
class Fonts {
 public:
  /// Glyphs are drawn at this many places within a pixel, which keeps small text evenly spaced.
  static constexpr int kPhases = 3;
  static constexpr float kCapHeight = 0.727f;

  Fonts();
  ~Fonts();

  float Advance(FontWeight weight, char32_t letter);
  float Kerning(FontWeight weight, char32_t left, char32_t right);

  const GlyphPicture& Glyph(FontWeight weight, char32_t letter, float pixelSize, int phase);
  /// An unknown name is logged once and shows as a question mark.
  const GlyphPicture& Icon(std::string_view name, int pixelSize);

  /// Between frames: forgets the pictures if there are too many.
  void Trim();
  /// Counts the times that the pictures were forgotten.
  int Generation() const { return generation; }

 private:
  struct Library;

  std::unique_ptr<Library> library;
  int generation = 0;
};

}  // namespace kavit
