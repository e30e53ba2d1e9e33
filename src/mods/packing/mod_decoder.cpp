/*
 * Decodes a parsed record into a `DecodedMod`, or throws and names the piece at fault. The icon
 * comes first, then the parts, and then the figure or gun settings, which go by the mod's type.
 * Numbers out of range are mostly clamped, whereas wrong counts, unknown effects and unreadable
 * pictures end the decoding. The record is left as it was, so a caller can still use it
 * afterwards.
 */
#include "mods/packing/mod_decoder.h"

#include <utility>

#include "engine/render/image_codec.h"
#include "mods/format/mod_encoding.h"
#include "mods/format/mod_files.h"
#include "mods/packing/mod_colliders.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"
#include "mods/sound/sound_editing.h"

namespace kavit {
namespace {

using mod_limit::Limited;
using ModPacker::AsciiToBytes;

constexpr float kIconPixelsPerUnit = 100;
constexpr int kThumbnailSide = 192;

/// Runs `decode`, and blames that piece of the mod for whatever goes wrong.
template <class Decode>
auto Blaming(std::string_view piece, Decode decode) {
  // `BrokenMod` keeps only a view of the piece's name, so callers pass string literals, which
  // outlive the exception.
  try {
    return decode();
  } catch (const std::runtime_error& error) {
    throw BrokenMod(piece, error.what());
  }
}

Sprite Picture(std::span<const uint8_t> png, float pixelsPerUnit) {
  // A scale of zero or less is refused, as clamping would hide that it is missing. A small one
  // such as 0.05 is merely raised to 0.1.
  if (pixelsPerUnit <= 0) throw ModError("A picture has no scale");
  const DecodedImage image = DecodeImage(png, mod_limit::kPictureSide);
  if (!image.texture) throw ModError(image.error);
  return Sprite(image.texture, Clamp(pixelsPerUnit, mod_limit::kLeastPixelsPerUnit, mod_limit::kMostPixelsPerUnit));
}

DecodedMod::Part DecodePart(const ModPart& record, const ModContent& content) {
  DecodedMod::Part part{.canBurn = record.canBurn, .canFloat = record.canFloat};
  part.sprite =
      Blaming("Broken texture!", [&] { return Picture(AsciiToBytes(record.mainTexture), record.pixelsPerUnit); });
  part.colliders = Blaming("Broken colliders data!", [&] { return ReadColliders(record.collidersJson, content); });
  if (record.canBeTaken) part.grabPosition = Limited(Vec2(record.grabPosition));
  if (record.canGlow) {
    // The map is unpacked to the size of the decoded picture, not to the width and height that the
    // record claims.
    const PixelRect& area = part.sprite.rect;
    part.glowMap = Blaming("Broken properties data!",
                           [&] { return ModPacker::ArrayToMap(record.glowMap, area.width, area.height); });
  }
  return part;
}

void DecodeFigure(const ModObjectN& record, DecodedMod& mod) {
  if (record.modHuman.empty()) throw ModError("The figure has no settings");
  const ModHumanData& human = record.modHuman.front();
  // Each part needs one picture in both lists, so the shorter list decides: with 10 parts, 10 and
  // 9 pictures are refused. Surplus pictures are ignored.
  if (std::min(human.secondTextures.size(), human.thirdTextures.size()) < mod.parts.size())
    throw ModError("The figure lacks a layer");
  if (human.eyePos.size() > mod_limit::kEyePixels) throw ModError("The eyes have too many pixels");

  for (size_t i = 0; i < mod.parts.size(); ++i) {
    DecodedMod::Part& part = mod.parts[i];
    // The inner layers take the scale of the outer one, which `Picture` has already clamped, so
    // the three cover each other.
    part.flesh = Picture(AsciiToBytes(human.secondTextures[i]), part.sprite.pixelsPerUnit);
    part.bone = Picture(AsciiToBytes(human.thirdTextures[i]), part.sprite.pixelsPerUnit);
  }
  mod.human = {.canBlink = human.canBlink,
               .eyeLid = Limited(human.eyeLid),
               .bloodColor = Limited(human.bloodColor),
               .eyePos = human.eyePos};
}

void DecodeFirearm(const ModObjectN& record, const ModContent& content, DecodedMod& mod) {
  if (record.modFirearms.empty()) throw ModError("The gun has no settings");
  // `gun` refers to the copy in `mod`, so the changes below do not reach the record.
  ModFirearmData& gun = mod.firearm = record.modFirearms.front();
  // -1 stands for no effect. With 3 effects, -1 to 2 are accepted. The size is cast to int because
  // an unsigned comparison would turn -1 into a huge number and refuse it.
  const auto isKnown = [](int id, const auto& effects) { return id >= -1 && id < int(effects.size()); };
  if (!isKnown(gun.muzId, content.muzzleFlashEffects) || !isKnown(gun.partId, content.shellEffects))
    throw ModError("The gun has an unknown effect");

  for (Vec2* point : {&gun.muzPos, &gun.partPos, &gun.bulPos}) *point = Limited(*point);
  for (Color* color : {&gun.bulCol, &gun.muzCol}) *color = Limited(*color);
  for (float* force : {&gun.rec, &gun.bhf}) *force = Clamp(*force, -mod_limit::kForce, mod_limit::kForce);
  for (float* number : {&gun.dmg, &gun.pen, &gun.del, &gun.spr, &gun.tempAdd})
    *number = Clamp(*number, -mod_limit::kGunNumber, mod_limit::kGunNumber);

  // Taking the letters out of the copy saves the decoded mod from holding the encoded sound next
  // to the clip.
  const std::vector<uint8_t> mp3 = AsciiToBytes(std::exchange(gun.sound, {}));
  // Without a sound, or with one that gives no clip, `shotSound` stays null and the gun keeps the
  // sound of its base.
  if (const ClipPtr clip = mp3.empty() ? nullptr : DecodeClip(mp3, mod.id)) mod.shotSound = TrimSilence(*clip);
}

}  // namespace

DecodedMod DecodeMod(const ModObjectN& record, std::string_view fileName, const ModContent& content) {
  constexpr std::string_view kWhole = "Broken object data!";
  DecodedMod mod{.id = ModId(record, fileName), .modType = record.modType};
  mod.icon = Blaming("Broken icon!", [&] { return Picture(record.icon, kIconPixelsPerUnit); });
  if (record.parts.size() != content.Base(record.modType).partCount)
    throw BrokenMod(kWhole, "It has the wrong number of parts");
  // The parts must be complete before `DecodeFigure`, which counts them and reads their scales.
  for (const ModPart& part : record.parts) mod.parts.push_back(DecodePart(part, content));
  if (record.modType == ModType::Living) Blaming(kWhole, [&] { DecodeFigure(record, mod); });
  if (record.modType == ModType::Firearm) Blaming(kWhole, [&] { DecodeFirearm(record, content, mod); });
  return mod;
}

Sprite DecodeModIcon(const ModHeader& mod) {
  return Thumbnail(Sprite(DecodeImage(mod.icon, mod_limit::kPictureSide).texture, kIconPixelsPerUnit));
}

Sprite Thumbnail(const Sprite& picture) {
  // The division rounds up, so that the longer side ends at 192 pixels or fewer. For 1024 by 512,
  // 1215 / 192 gives a step of 6 and a picture of 170 by 85. A side of 193 already gives 2.
  const int step = (std::max(picture.rect.width, picture.rect.height) + kThumbnailSide - 1) / kThumbnailSide;
  if (step <= 1) return picture;
  const TexturePtr small = MakeTexture(picture.rect.width / step, picture.rect.height / step);
  for (int y = 0; y < small->Height(); ++y)
    for (int x = 0; x < small->Width(); ++x) small->SetPixel(x, y, picture.GetPixel(x * step, y * step));
  return Sprite(small, picture.pixelsPerUnit);
}

}  // namespace kavit
