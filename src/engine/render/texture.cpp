#include "engine/render/texture.h"

#include <algorithm>

namespace kavit {

Texture::Texture(int width, int height, Color32 fill)
    : width(std::max(width, 1)), height(std::max(height, 1)), pixels(size_t(this->width) * this->height, fill) {}

Texture::Texture(const Texture& other)
    : filter(other.filter), width(other.width), height(other.height), pixels(other.pixels) {}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y)) return;
  pixels[y * width + x] = color;
  placement.staleFrom = placement.staleFrom < placement.staleTo ? std::min(placement.staleFrom, y) : y;
  placement.staleTo = std::max(placement.staleTo, y + 1);
}

std::span<Color32> Texture::EditPixels() {
  placement.staleFrom = 0;
  placement.staleTo = height;
  return pixels;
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
