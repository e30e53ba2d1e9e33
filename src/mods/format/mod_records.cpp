/*
 * Ties the fields of a mod file to the structs and brings both layouts into one form. Each
 * `Describe` lists its names once for `JsonFields`, so a changed name changes the file format.
 * `ParseMod` fills a `ModObjectN` and then repairs what an old file lacks, so its callers always
 * find the picture in `parts`.
 */
#include "mods/format/mod_records.h"

#include "engine/platform/json_record.h"
#include "mods/format/mod_encoding.h"

namespace kavit {
namespace {

/// The old layout has its one part's fields at the top, and its picture as an array of numbers.
ModPart OldPart(const Json& file) {
  ModPart part;
  FromJson(file, part);
  std::vector<uint8_t> png;
  FromJson(file["mainTexture"], png);
  // Later code expects the picture as letters, so the numbers are converted: 137 and 80 become
  // "IJFA".
  part.mainTexture = ModPacker::BytesToAscii(png);
  return part;
}

}  // namespace

void ColliderData::Describe(JsonFields& field) {
  field("colliderIndex", colliderIndex)("materialIndex", materialIndex);
  field("position", position)("size", size)("points", points);
}

void ModPart::Describe(JsonFields& field) {
  field("mainTexture", mainTexture)("pixelsPerUnit", pixelsPerUnit);
  field("mainTextureWidth", mainTextureWidth)("mainTextureHeight", mainTextureHeight);
  field("collidersJson", collidersJson)("glowMap", glowMap)("grabPosition", grabPosition);
  field("canBeTaken", canBeTaken)("canGlow", canGlow)("canBurn", canBurn)("canFloat", canFloat);
}

void ModHumanData::Describe(JsonFields& field) {
  field("canBlink", canBlink)("eyeLid", eyeLid)("bloodColor", bloodColor)("eyePos", eyePos);
  field("secondTextures", secondTextures)("thirdTextures", thirdTextures);
}

void ModFirearmData::Describe(JsonFields& field) {
  field("sound", sound)("muzPos", muzPos)("partPos", partPos)("bulPos", bulPos);
  field("bulCol", bulCol)("muzCol", muzCol)("muzId", muzId)("partId", partId);
  field("dmg", dmg)("pen", pen)("rec", rec)("del", del)("spr", spr)("bhf", bhf)("tempAdd", tempAdd)("bps", bps);
  field("muzFlash", muzFlash)("part", part);
}

void ModHeader::Describe(JsonFields& field) {
  field("uniqueId", uniqueId)("type", type)("category", category)("customCategory", customCategory);
  field("isActivated", isActivated)("icon", icon)("iconWidth", iconWidth)("iconHeight", iconHeight);
}

void ModObjectN::Describe(JsonFields& field) {
  field("convertVersion", convertVersion)("modType", modType);
  // Without this call, the id, the tab and the icon would be missing from the record, as this
  // `Describe` hides that of the base.
  ModHeader::Describe(field);
  field("parts", parts)("modHuman", modHuman)("modFirearms", modFirearms);
}

ModObjectN ParseMod(std::string_view text) {
  const Json file = Json::Parse(text);
  ModObjectN mod;
  if (!FromJson(file, mod)) throw JsonError("The text is not a JSON object");
  // `convertVersion` keeps the value from the file, so `IsOldLayout` still tells the origin after
  // the part has been made.
  if (mod.IsOldLayout()) mod.parts = {OldPart(file)};
  // The type is a number in the file and may be none of the known ones. Whatever is not a figure
  // or a gun becomes a prop.
  if (mod.IsOldLayout() || (mod.modType != ModType::Living && mod.modType != ModType::Firearm))
    mod.modType = ModType::Plain;
  return mod;
}

}  // namespace kavit
