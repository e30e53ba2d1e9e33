/*
 * Keeps a picture's texels and answers which parts of it are visible or solid. Writes widen the
 * range of stale rows in `placement` and drop the remembered areas, while both area queries go
 * through `Known`, which scans a part once and keeps the answer.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace kavit {

Texture::Texture(int width, int height, Color32 fill)
    : width(std::max(width, 1)), height(std::max(height, 1)), pixels(size_t(this->width) * this->height, fill) {}

// The copy starts with an empty `placement`, so it does not claim the original's place in a page.
Texture::Texture(const Texture& other)
    : filter(other.filter), width(other.width), height(other.height), pixels(other.pixels) {}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y)) return;
  pixels[y * width + x] = color;
  Changed();
  // The range excludes its end and is empty when both ends meet; then `y` replaces the old start.
  // From 0..0, writing row 5 gives 5..6, and row 2 after it gives 2..6.
  placement.staleFrom = placement.staleFrom < placement.staleTo ? std::min(placement.staleFrom, y) : y;
  placement.staleTo = std::max(placement.staleTo, y + 1);
}

std::span<Color32> Texture::EditPixels() {
  Changed();
  placement.staleFrom = 0;
  placement.staleTo = height;
  return pixels;
}

PixelRect Texture::OpaqueArea(PixelRect part) const { return Known(part).opaque; }

// The span points into a remembered area: it ends when the texels change or when a new part finds
// the list full and clears it.
std::span<const Vec2i> Texture::SolidRows(PixelRect part) const { return Known(part).solidRows; }

const Texture::KnownArea& Texture::Known(PixelRect part) const {
  if (const auto known = std::ranges::find(knownAreas, part, &KnownArea::part); known != knownAreas.end())
    return *known;

  // Only the texels inside the picture can be seen; the rest of the part is transparent.
  const int left = std::max(part.x, 0), right = std::min(part.x + part.width, width);
  const int bottom = std::max(part.y, 0), top = std::min(part.y + part.height, height);
  // A part that sticks out sideways has transparent texels in each row, so none of its rows can be
  // solid.
  const bool wholeWidth = left == part.x && right == part.x + part.width && right > left;
  // Both start at the opposite corner, for the first visible texel to pull them in. A transparent
  // 8 by 8 part at the origin leaves min.x 8 and max.x 0, which gives an empty box.
  Vec2i min{right, top}, max{left, bottom};
  std::vector<Vec2i> solidRows;
  for (int y = bottom; y < top; ++y) {
    const Color32* row = pixels.data() + size_t(y) * width;
    bool solid = wholeWidth;
    for (int x = left; x < right; ++x) {
      solid &= row[x].a == 255;
      if (row[x].a == 0) continue;
      min = glm::min(min, {x, y});
      max = glm::max(max, {x + 1, y + 1});
    }
    if (!solid) continue;
    // Extends the last run if it ends right here: with `part.y` 4, solid rows 4, 5 and 7 give {0,
    // 2} and {3, 4}.
    if (!solidRows.empty() && solidRows.back().y == y - part.y) {
      ++solidRows.back().y;
    } else {
      solidRows.push_back({y - part.y, y - part.y + 1});
    }
  }
  const PixelRect opaque =
      max.x > min.x ? PixelRect{min.x - part.x, min.y - part.y, max.x - min.x, max.y - min.y} : PixelRect{};

  if (knownAreas.size() == kMostKnownAreas) knownAreas.clear();
  return knownAreas.emplace_back(KnownArea{part, opaque, std::move(solidRows)});
}

TexturePtr Texture::Copy(PixelRect area) const {
  TexturePtr copy = MakeTexture(area.width, area.height, {0, 0, 0, 0}, filter);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) copy->SetPixel(x, y, GetPixel(area.x + x, area.y + y));
  }
  return copy;
}

TexturePtr MakeTexture(int width, int height, Color32 fill, TextureFilter filter) {
  auto texture = std::make_shared<Texture>(width, height, fill);
  texture->filter = filter;
  return texture;
}

}  // namespace kavit
