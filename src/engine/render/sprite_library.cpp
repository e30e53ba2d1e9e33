/*
 * Finds, decodes and keeps pictures by name, and paints the few that need no file. A request goes
 * to the cache for its filter first and to the disk only when that has nothing.
 */
#include "engine/render/sprite_library.h"

#include <filesystem>
#include <optional>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/image_codec.h"

namespace kavit {
namespace {

// The first extension that exists wins, so an .xpm hides an .svg or .png of the same name.
std::optional<std::filesystem::path> FindPicture(std::string_view name) {
  for (const char* extension : {".xpm", ".svg", ".png"}) {
    const std::filesystem::path path = AssetPath("sprites/" + std::string(name) + extension);
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // absent.
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

TexturePtr MakeChequer() {
  constexpr int kSide = 16, kSquare = 4;
  TexturePtr texture = MakeTexture(kSide, kSide, {40, 0, 40, 255});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if ((x / kSquare + y / kSquare) % 2) texture->SetPixel(x, y, {255, 0, 255, 255});
    }
  }
  return texture;
}

TexturePtr MakeSoftDisc() {
  constexpr int kSide = 64;
  TexturePtr texture = MakeTexture(kSide, kSide, {}, TextureFilter::Linear);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from the texel's middle, with 1 at the rim: texel (31, 31) is about 0.02 away and
      // nearly opaque, while the corners, at about 1.39, are clear.
      const float fromCentre = glm::length((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f);
      texture->SetPixel(x, y, {255, 255, 255, uint8_t(255 * (1 - glm::smoothstep(0.f, 1.f, fromCentre)))});
    }
  }
  return texture;
}

}  // namespace

SpriteLibrary::SpriteLibrary() : white(MakeTexture(1, 1, {255, 255, 255, 255})), softDisc(MakeSoftDisc()) {}

const TexturePtr& SpriteLibrary::Load(std::string_view name, TextureFilter filter) {
  // The filter is set on the texture itself, so a name loaded both ways needs two textures.
  Cache& cache = filter == TextureFilter::Point ? pointFiltered : linearFiltered;
  if (const auto found = cache.find(name); found != cache.end()) return found->second;

  const auto path = FindPicture(name);
  DecodedImage image = path ? ReadImageAsset(path->string()) : DecodedImage{nullptr, "There is no such picture."};
  if (!image.texture) {
    Log::Error("Sprite \"{}\": {}", name, image.error);
    image.texture = MakeChequer();
  }
  image.texture->filter = filter;
  // The chequer is kept too, so a missing picture is not looked for again.
  return cache.emplace(name, std::move(image.texture)).first->second;
}

bool SpriteLibrary::Has(std::string_view name) const { return FindPicture(name).has_value(); }

}  // namespace kavit
