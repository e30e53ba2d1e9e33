#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace kavit {

enum class TextureFilter : uint8_t {
  Point,   ///< Square texels, whose edges are smoothed over one screen pixel.
  Linear,  ///< Blended texels: glows, glyphs and photographs.
};

/// A block of texels, counted from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// An RGBA8 picture in memory, with row 0 at the bottom and straight alpha. Whatever is written shows in the next
/// frame.
class Texture {
 public:
  TextureFilter filter = TextureFilter::Point;

  /// A side below 1 is taken as 1.
  Texture(int width, int height, Color32 fill = {0, 0, 0, 0});
  Texture(const Texture& other);
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }
  PixelRect Area() const { return {0, 0, width, height}; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  /// Transparent outside the picture.
  Color32 GetPixel(int x, int y) const { return Contains(x, y) ? pixels[y * width + x] : Color32{0, 0, 0, 0}; }
  /// Does nothing outside the picture.
  void SetPixel(int x, int y, Color32 color);

  /// Row after row, from the bottom.
  std::span<const Color32> Pixels() const { return pixels; }
  /// The same for writing. Ask again in each frame that writes: the call is what marks the picture as changed.
  std::span<Color32> EditPixels();

  /// The smallest block of `part` that holds every texel of it that is not fully transparent, counted from the
  /// corner of `part`; empty when there is none. Worked out once for each part until the texels change: every thing
  /// made from a picture asks for the same box.
  PixelRect OpaqueArea(PixelRect part) const;
  /// The runs of rows of `part` in which every texel is fully opaque, from its bottom, each as its first row and one
  /// past its last. Kept as `OpaqueArea` is.
  std::span<const Vec2i> SolidRows(PixelRect part) const;

  /// A new texture with the texels of `area`.
  std::shared_ptr<Texture> Copy(PixelRect area) const;

 private:
  friend class Atlas;

  /// Where the atlas keeps this picture. It is void once the atlas has moved on to another layout.
  /// What drawing reads in every frame comes first, near the filter: a frame looks up thousands of pictures, and reads
  /// as few cache lines of each as it can.
  struct Placement {
    std::shared_ptr<const void> layout;
    uint64_t usedInFrame = 0;
    int page = 0;
    /// The part last asked for and where it lies in the page: a sprite asks for the same part in every frame.
    bool partKnown = false;
    PixelRect part, partInPage;
    PixelRect area;
    int shrink = 1;                  ///< Texels to each texel of the page, for pictures larger than a page.
    int staleFrom = 0, staleTo = 0;  ///< The rows that the page lacks.
    uint64_t uploadedTo = 0;
  };
  // Declared before the texels and the size, so that it lies next to the filter, in the first two cache lines that
  // drawing asks for ahead.
  mutable Placement placement;

  /// A picture is seldom cut into more than a few parts, such as the frames of a strip.
  struct KnownArea {
    PixelRect part, opaque;
    std::vector<Vec2i> solidRows;
  };
  static constexpr std::size_t kMostKnownAreas = 16;

  const KnownArea& Known(PixelRect part) const;
  /// The texels have changed, or are about to.
  void Changed() { knownAreas.clear(); }

  int width, height;
  std::vector<Color32> pixels;
  mutable std::vector<KnownArea> knownAreas;
};

using TexturePtr = std::shared_ptr<Texture>;

TexturePtr MakeTexture(int width, int height, Color32 fill = {0, 0, 0, 0}, TextureFilter filter = TextureFilter::Point);

}  // namespace kavit
