#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kavit {

constexpr int kMaxImageSide = 4096;

/// A texture, or else a sentence for the player that says why there is none.
struct DecodedImage {
  TexturePtr texture;
  std::string error;
};

/// Reads a PNG or JPEG written by a stranger. Its size is checked before any memory is spent on it.
DecodedImage DecodeImage(std::span<const uint8_t> bytes, int maxSide = kMaxImageSide);

/// Reads one of the game's own pictures: XPM, SVG or PNG.
DecodedImage ReadImageAsset(const std::string& path);

/// Keeps every texel exactly, the colour of transparent ones included.
std::vector<uint8_t> EncodePng(const Texture& texture);

}  // namespace kavit
