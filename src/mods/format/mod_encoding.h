#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

/// How a mod file holds bytes and glow maps as text.
namespace kavit::ModPacker {

/// Two of the letters A to P for each byte.
std::string BytesToAscii(std::span<const uint8_t> bytes);
/// Throws `ModError` for a text of odd length.
std::vector<uint8_t> AsciiToBytes(std::string_view text);

/// Like two hexadecimal digits, but the first runs on past F.
std::string IntToHexPair(int coordinate);
int HexPairToInt(std::string_view pair);

/// Covers the fully opaque pixels with rectangles, each written as its left, bottom, right (included) and top (not
/// included).
std::vector<std::string> MapToArray(const Texture& glow);
/// White where the rectangles are, which may reach outside it. Throws `ModError` for an entry that is too short.
TexturePtr ArrayToMap(std::span<const std::string> rectangles, int width, int height);

/// Scrambles a text without a key, so that a secret code cannot be read out of the program. Mods are not scrambled.
std::string EncryptJson(std::string text);
std::string DecryptJson(std::string text);

}  // namespace kavit::ModPacker
