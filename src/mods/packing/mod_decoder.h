#pragma once

#include "mods/packing/decoded_mod.h"

// Any thread may call these.

namespace kavit {

struct ModContent;

/// A `ModError` that also tells the player which piece is at fault, such as "Broken icon!".
class BrokenMod : public ModError {
 public:
  BrokenMod(std::string_view piece, const char* cause) : ModError(cause), piece(piece) {}

  std::string_view piece;
};

/// Decodes and checks all of a mod. Throws `BrokenMod`.
DecodedMod DecodeMod(const ModObjectN& record, std::string_view fileName, const ModContent& content);

/// Small enough for a list. Empty if the picture cannot be decoded.
Sprite DecodeModIcon(const ModHeader& mod);
/// A large picture made small enough for a list, which could not hold hundreds of them.
Sprite Thumbnail(const Sprite& picture);

}  // namespace kavit
