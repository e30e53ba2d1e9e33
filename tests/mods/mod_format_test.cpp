/*
 * Pins down the mod file format and the sound helpers with small literal values. The byte,
 * coordinate and glow map conversions are checked in both directions, so that files already
 * written stay readable. The sound tests count in frames, one sample per channel, and need no
 * running game.
 */
#include "engine/platform/json_record.h"
#include "mods/mods.h"
#include "mods/sound/sound_editing.h"

namespace kavit {
namespace {

using namespace ModPacker;
using testing::ElementsAre;

/// Rows from the bottom; a '#' glows.
Texture Drawn(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be a row and none may be shorter than it.
  Texture picture(int(rows[0].size()), int(rows.size()));
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (rows[y][x] == '#') picture.SetPixel(x, y, kWhite.ToBytes());
  return picture;
}

std::string Keys(const Json& object) {
  std::string keys;
  for (const Json::Member& member : object.Entries()) keys += (keys.empty() ? "" : " ") + member.key;
  return keys;
}

TEST(ModFormat, BytesAndCoordinatesAreWrittenAsLetters) {
  EXPECT_EQ(BytesToAscii(Bytes{0, 255, 0x4e}), "AAPPEO");
  EXPECT_THAT(AsciiToBytes("AAPPEO"), ElementsAre(0, 255, 0x4e));
  EXPECT_THROW(AsciiToBytes("AAP"), ModError);
  EXPECT_EQ(IntToHexPair(9) + IntToHexPair(159) + IntToHexPair(160) + IntToHexPair(300), "099FA0IC");
  for (int coordinate = 0; coordinate <= 1024; ++coordinate)
    ASSERT_EQ(HexPairToInt(IntToHexPair(coordinate)), coordinate);
  // Each character is XORed with the one after it and the last stays: a^b is 3, b^c is 1. Decoding
  // therefore has to start from the end.
  EXPECT_EQ(EncryptJson("abc"), "\3\1c");
  EXPECT_EQ(DecryptJson("\3\1c"), "abc");
}

TEST(ModFormat, AGlowMapBecomesRectanglesAndComesBackExactly) {
  // Left, bottom, right, top, with the right column inclusive and the top row exclusive: columns 1
  // to 3 and rows 1 to 2 give 01 01 03 03.
  EXPECT_THAT(MapToArray(Drawn({".....", ".###.", ".###.", "....."})), ElementsAre("01010303"));
  EXPECT_THAT(MapToArray(Drawn({".....", ".####", "..##."})), ElementsAre("01010402", "02020303"));

  const Texture ragged = Drawn({"#.###", "#.###", "#####", ".#.#.", "##.##"});
  EXPECT_TRUE(std::ranges::equal(ArrayToMap(MapToArray(ragged), 5, 5)->Pixels(), ragged.Pixels()));
  // Corners outside the picture are cut to it, and a rectangle that starts beyond it draws
  // nothing.
  const std::vector<std::string> beyondTheEdges{"0101zzzz", "!!!!0001", "zzzz0000"};
  EXPECT_TRUE(std::ranges::equal(ArrayToMap(beyondTheEdges, 3, 2)->Pixels(), Drawn({"#..", ".##"}).Pixels()));
}

TEST(ModFormat, KeysKeepTheirNamesAndOrder) {
  EXPECT_EQ(Keys(ToJson(ModObjectN())),
            "convertVersion modType uniqueId type category customCategory isActivated icon iconWidth iconHeight parts "
            "modHuman modFirearms");
  EXPECT_EQ(Keys(ToJson(ModPart())),
            "mainTexture pixelsPerUnit mainTextureWidth mainTextureHeight collidersJson glowMap grabPosition "
            "canBeTaken canGlow canBurn canFloat");
  EXPECT_EQ(Keys(ToJson(ModHumanData())), "canBlink eyeLid bloodColor eyePos secondTextures thirdTextures");
  EXPECT_EQ(Keys(ToJson(ModFirearmData())),
            "sound muzPos partPos bulPos bulCol muzCol muzId partId dmg pen rec del spr bhf tempAdd bps muzFlash part");
  EXPECT_EQ(Keys(ToJson(ColliderData())), "colliderIndex materialIndex position size points");
}

TEST(ModSound, CutsFallBetweenFramesAndSamplesAreClamped) {
  const AudioClip stereo{"", 2, 44100, {0, 0, 0, 0, 0, 0.1f, 0.2f, -0.7f, 0.3f, 0.4f}};
  // One silent frame stays ahead of the first sound, so of five frames just one goes.
  EXPECT_THAT(TrimSilence(stereo)->samples, ElementsAre(0, 0, 0, 0.1f, 0.2f, -0.7f, 0.3f, 0.4f));
  // The cuts at 2.5 and 4.5 frames round down, leaving frames 2 and 3; doubled, -0.7 stops at -1.
  EXPECT_THAT(TrimClip(stereo, 0.5f, 0.1f, 2)->samples, ElementsAre(0, 0.2f, 0.4f, -1));
  EXPECT_EQ(TrimClip(stereo, 0.99f, 0.005f, 1)->Frames(), 1);
  EXPECT_EQ(TrimSilence({"", 1, 44100, {0, 0, 0}})->Frames(), 1);
  EXPECT_EQ(TrimSilence({"", 1, 44100, {0.5f, 0, 0}})->Frames(), 3);
}

TEST(ModSound, TheWaveformOfAFullSwingSpansThePicture) {
  const TexturePtr wave = DrawWaveform({"", 1, 44100, {1, -1}});
  EXPECT_EQ(wave->GetPixel(0, 127).a, 255);
  EXPECT_EQ(wave->GetPixel(0, 64).a, 0);
  EXPECT_EQ(wave->GetPixel(256, 64).a, 255);
  EXPECT_EQ(wave->GetPixel(511, 0).a, 255);
}

}  // namespace
}  // namespace kavit
