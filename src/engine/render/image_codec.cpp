/*
 * Decodes PNG and JPEG bytes into textures and encodes textures as PNG, with SDL_image doing the
 * compression work. DecodeImage reads the format and size from the header itself and calls a
 * loader only once they pass its limits. Surfaces hold their top row first and textures their
 * bottom row, so both directions flip the rows. Decoding reports failure as a sentence in its
 * result, while encoding throws.
 */
#include "engine/render/image_codec.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace kavit {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// This also keeps the length within the `int` that SDL_RWFromConstMem takes.
constexpr size_t kMaxImageBytes = size_t{128} << 20;
/// Each scan of a progressive JPEG is a pass over the whole picture, and a file can hold many thousands.
constexpr int kMaxJpegScans = 100;

struct Header {
  SDL_Surface* (*load)(SDL_RWops*);
  uint32_t width, height;
};

// The bytes 0x01 0x02 give 258. Beyond four bytes, the first ones would be shifted out.
uint32_t BigEndian(Bytes bytes) {
  uint32_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<Header> PngHeader(Bytes bytes) {
  constexpr char kStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  // `sizeof` counts the zeros inside the string but also the one that ends it, hence the - 1. That
  // leaves 16 bytes, so the width is read at byte 16 and the height at byte 20.
  constexpr size_t kLength = sizeof kStart - 1;
  if (bytes.size() < kLength + 8 || std::memcmp(bytes.data(), kStart, kLength) != 0) return std::nullopt;
  return Header{IMG_LoadPNG_RW, BigEndian(bytes.subspan(kLength, 4)), BigEndian(bytes.subspan(kLength + 4, 4))};
}

int CountJpegScans(Bytes bytes) {
  int scans = 0;
  // Pairs inside other segments count too, so the result can be too high but not too low.
  for (size_t i = 1; i < bytes.size(); ++i) scans += bytes[i - 1] == 0xFF && bytes[i] == 0xDA;
  return scans;
}

/// Walks the segments up to the first frame header. It refuses whatever a decoder might walk differently.
std::optional<Header> JpegHeader(Bytes bytes) {
  if (bytes.size() < 2 || BigEndian(bytes.first(2)) != 0xFFD8) return std::nullopt;
  // Nine bytes reach to the end of a frame header's width: marker 2, length 2, precision 1, height
  // 2, width 2.
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;) {
    const uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // C4 and CC lie among the frame markers but hold coding tables, so they are skipped like other
    // segments.
    if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      if (CountJpegScans(bytes.subspan(at)) > kMaxJpegScans) break;
      return Header{IMG_LoadJPG_RW, BigEndian(bytes.subspan(at + 7, 2)), BigEndian(bytes.subspan(at + 5, 2))};
    }
    // A segment's length includes its own two bytes but not the marker: from 2, a length of 16
    // leads to 20.
    at += 2 + BigEndian(bytes.subspan(at + 2, 2));
  }
  return std::nullopt;
}

/// Takes over what a loader returned.
DecodedImage FromSurface(SDL_Surface* loaded) {
  // A null from a failed loader passes through as a null `rgba`, and so ends in the error below.
  const Surface source(loaded, SDL_FreeSurface);
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) return {nullptr, fmt::format("The picture cannot be read ({}).", SDL_GetError())};

  TexturePtr texture = MakeTexture(rgba->w, rgba->h);
  const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
  Color32* out = texture->EditPixels().data();
  // Rows are found by `pitch`, since a surface may pad them. `copy_n` returns where it stopped,
  // which is where the next row goes.
  for (int y = rgba->h - 1; y >= 0; --y) {
    out = std::copy_n(reinterpret_cast<const Color32*>(rows + size_t(y) * rgba->pitch), rgba->w, out);
  }
  return {std::move(texture), ""};
}

size_t AppendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& out = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const uint8_t*>(data);
  out.insert(out.end(), first, first + size * count);
  // SDL expects the number of items written, so this reports complete success.
  return count;
}

}  // namespace

DecodedImage DecodeImage(Bytes bytes, int maxSide) {
  if (bytes.size() > kMaxImageBytes) return {nullptr, "The picture's file is too large."};
  std::optional<Header> header = PngHeader(bytes);
  if (!header) header = JpegHeader(bytes);
  if (!header) return {nullptr, "The file is not a PNG or JPEG picture."};
  // The comparison is unsigned, so a side of 2^31 or more cannot pass as a negative number.
  if (std::max(header->width, header->height) > uint32_t(maxSide)) {
    return {nullptr, fmt::format("The picture is {} x {} pixels, and may be at most {} on a side.", header->width,
                                 header->height, maxSide)};
  }
  // The loader is named, since a guess could pick one whose sizes were not checked.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  DecodedImage image = FromSurface(header->load(stream));
  SDL_RWclose(stream);
  return image;
}

DecodedImage ReadImageAsset(const std::string& path) { return FromSurface(IMG_Load(path.c_str())); }

std::vector<uint8_t> EncodePng(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  std::vector<Color32> topDown(texture.Pixels().size());
  for (int y = 0; y < height; ++y) {
    std::copy_n(&texture.Pixels()[size_t(y) * width], width, &topDown[size_t(height - 1 - y) * width]);
  }
  // The surface borrows `topDown` rather than copying it, so that must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  std::vector<uint8_t> png;
  SDL_RWops stream{};
  stream.write = AppendTo;
  stream.hidden.unknown.data1 = &png;
  // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
  // function.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(fmt::format("The picture cannot be encoded ({})", SDL_GetError()));
  }
  return png;
}

}  // namespace kavit
