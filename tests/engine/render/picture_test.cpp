/*
 * Checks pictures on their way from bytes to sprites: encoding, decoding with its size limit and
 * refusals, loading by name, and the outline and opaque bounds read back from texels. Sources are
 * mostly built in memory, as random texels or hand-made bytes; the shipped sprites are read from
 * the asset folder. Parts of a sprite share its texture, so a texel written later changes what
 * they report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_outline.h"

namespace kavit {
namespace {

using Bytes = std::vector<uint8_t>;

TexturePtr Noise(int width, int height) {
  TexturePtr texture = MakeTexture(width, height);
  RandomStream random;
  for (Color32& texel : texture->EditPixels()) texel = std::bit_cast<Color32>(uint32_t(random.Bits()));
  return texture;
}

TEST(Picture, PngKeepsEveryTexel) {
  const TexturePtr original = Noise(37, 21);
  // Fully transparent yet coloured: an encoder that dropped or premultiplied the colour under zero
  // alpha would fail the comparison.
  original->SetPixel(0, 0, {10, 20, 30, 0});
  const TexturePtr decoded = DecodeImage(EncodePng(*original)).texture;
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Area(), original->Area());
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), original->Pixels()));
}

/// The least that a JPEG can be: one grey block of 8 x 8.
Bytes GreyJpeg() {
  // A segment's length counts its own two bytes: 67 is 2, one byte for the table's number and the
  // 64 entries that the resize appends.
  Bytes jpeg{0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
  jpeg.resize(jpeg.size() + 64, 1);
  jpeg.insert(jpeg.end(), {0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});
  for (const uint8_t table : {0x00, 0x10}) {
    jpeg.insert(jpeg.end(), {0xFF, 0xC4, 0, 20, table, 1});
    jpeg.resize(jpeg.size() + 16, 0);
  }
  jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x3F, 0xFF, 0xD9});
  return jpeg;
}

TEST(Picture, JpegIsReadUpToTheSizeLimit) {
  const DecodedImage image = DecodeImage(GreyJpeg(), 8);
  ASSERT_TRUE(image.texture) << image.error;
  EXPECT_EQ(image.texture->GetPixel(7, 7), (Color32{128, 128, 128, 255}));
  // The limit is inclusive: a side of 8 passes at 8 and is refused at 7.
  EXPECT_FALSE(DecodeImage(GreyJpeg(), 7).texture);
}

TEST(Picture, HostileFilesAreRefusedWithAReason) {
  // Noise hardly compresses, which keeps the file longer than the 900 bytes that a case below cuts
  // it to.
  const Bytes png = EncodePng(*Noise(32, 32));
  Bytes hugePng = png;
  // A PNG keeps its width big-endian in bytes 16 to 19, so this adds 65536 to 32 and gives 65568.
  // The header's checksum is not renewed, and the refusal must still name the size.
  hugePng[17] = 1;
  const auto jpeg = [](uint8_t widthHigh) {
    // The width is widthHigh * 256 + 16: 0xF0 gives 61456, which is too large, while 0 gives an
    // acceptable 16 x 16 that fails later because it has no scan.
    return Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 11, 8, 0, 16, widthHigh, 16, 1, 1, 0x11, 0, 0xFF, 0xD9};
  };
  const std::string_view svg = "<svg width='90000' height='90000'/>";

  const std::pair<Bytes, std::string> cases[] = {
      {{}, "not a PNG or JPEG"},
      {{svg.begin(), svg.end()}, "not a PNG or JPEG"},
      {{png.begin(), png.begin() + 20}, "not a PNG or JPEG"},
      {{png.begin(), png.begin() + 900}, "cannot be read"},
      {hugePng, "65568 x 32"},
      {jpeg(0xF0), "61456 x 16"},
      {jpeg(0), "cannot be read"},
  };
  for (const auto& [bytes, reason] : cases) {
    const DecodedImage image = DecodeImage(bytes);
    EXPECT_FALSE(image.texture) << reason;
    EXPECT_NE(image.error.find(reason), std::string::npos) << image.error;
  }
}

TEST(Picture, EveryShippedSpriteLoads) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(AssetPath("sprites"))) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(ReadImageAsset(file.path()).error, "") << file.path();
  }
}

TEST(Picture, MissingSpriteIsLoggedOnceAndStillShows) {
  Engine engine;
  struct Listener : Tracked {
  } listener;
  int lines = 0;
  Service<LogFeed>().onLine.Subscribe(listener, [&](LogLevel, const std::string&) { ++lines; });
  const Sprite first = LoadSprite("no/such/picture");
  EXPECT_TRUE(first);
  EXPECT_EQ(LoadSprite("no/such/picture"), first);
  EXPECT_EQ(lines, 1);
}

TEST(Picture, OutlineFollowsTheLargestPiece) {
  // An L with a hole in it, and a speck beside it.
  const Sprite sprite(MakeTexture(12, 12), 1, {0, 0});
  // Rows 2 to 5 are 10 texels wide and rows 6 to 11 are 4 wide, hence the six corners expected;
  // the hole and the speck add none.
  for (int y = 2; y < 12; ++y) {
    for (int x = 0; x < (y < 6 ? 10 : 4); ++x) sprite.texture->SetPixel(x, y, kWhite.ToBytes());
  }
  sprite.texture->SetPixel(1, 4, {});
  sprite.texture->SetPixel(11, 0, kWhite.ToBytes());
  EXPECT_EQ(SpriteOutline(sprite), (std::vector<Vec2>{{0, 2}, {10, 2}, {10, 6}, {4, 6}, {4, 12}, {0, 12}}));
  EXPECT_EQ(SpriteOutline(sprite.Part({11, 0, 1, 1})).size(), 4u);
  EXPECT_TRUE(SpriteOutline(sprite.Part({0, 0, 2, 2})).empty());
}

TEST(Picture, OpaqueBoundsFollowTheTexelsAsTheyChange) {
  // Two frames of a strip, one unit a texel, the pivot at the bottom left corner of each.
  const Sprite strip(MakeTexture(8, 4), 1, {0, 0});
  const Sprite left = strip.Part({0, 0, 4, 4}), right = strip.Part({4, 0, 4, 4});
  strip.texture->SetPixel(1, 2, kWhite.ToBytes());
  strip.texture->SetPixel(6, 1, kWhite.ToBytes());
  EXPECT_EQ(left.OpaqueBounds(), (Rect{{1, 2}, {2, 3}}));
  // Texel 6 lies 2 into the frame that begins at 4, and bounds reach to a texel's far edge, so
  // they run from 2 to 3.
  EXPECT_EQ(right.OpaqueBounds(), (Rect{{2, 1}, {3, 2}}));
  EXPECT_EQ(strip.OpaqueBounds(), (Rect{{1, 1}, {7, 3}}));

  // Written after the bounds were first asked for, so a stale answer would show. An alpha of 0.1
  // still counts, which widens the bounds to x = 4 and y = 0.
  strip.texture->SetPixel(3, 0, kWhite.WithAlpha(0.1f).ToBytes());
  EXPECT_EQ(left.OpaqueBounds(), (Rect{{1, 0}, {4, 3}}));
  std::ranges::fill(strip.texture->EditPixels(), Color32{});
  EXPECT_EQ(right.OpaqueBounds(), Rect{});
  // A part that reaches past the picture sees nothing there.
  strip.texture->SetPixel(7, 3, kWhite.ToBytes());
  EXPECT_EQ(strip.Part({6, 2, 4, 4}).OpaqueBounds(), (Rect{{1, 1}, {2, 2}}));
}

}  // namespace
}  // namespace kavit
