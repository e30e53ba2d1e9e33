#include "mods/packing/mod_decoder.h"

#include <utility>

#include "engine/render/image_codec.h"
#include "engine/scene/template.h"
#include "mods/format/mod_encoding.h"
#include "mods/format/mod_files.h"
#include "mods/packing/mod_colliders.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_limits.h"
#include "mods/sound/sound_editing.h"

namespace kavit {
namespace {

using ModPacker::AsciiToBytes;

constexpr float kIconPixelsPerUnit = 100;

constexpr ModDecoder::Stage kIcon{"Loading icon", "Broken icon!"};
constexpr ModDecoder::Stage kTexture{"Loading texture", "Broken texture!"};
constexpr ModDecoder::Stage kProperties{"Loading properties", "Broken properties data!"};
constexpr ModDecoder::Stage kColliders{"Loading colliders", "Broken colliders data!"};
constexpr ModDecoder::Stage kObject{"Converting", "Broken object data!"};

Color Limited(const Color& color) { return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)}; }

void CheckEffect(int id, const std::vector<const Template*>& effects) {
  if (id < -1 || id >= int(effects.size())) throw ModError("The gun has an unknown effect");
}

}  // namespace

ModDecoder::ModDecoder(const ModObjectN& record, std::string_view fileName)
    : record(record), partsOfBase(ModParts(Prototype(*ModContent::Instance().Base(record.modType).thing)).size()) {
  mod.id = ModId(record, fileName);
  mod.modType = record.modType;
  mod.parts.resize(partsOfBase);

  steps.push_back({kIcon, [this] { mod.icon = Picture(this->record.icon, kIconPixelsPerUnit); }});
  steps.push_back({kObject, [this] { CheckCounts(); }});
  for (size_t i = 0; i < partsOfBase; ++i) PlanPart(i);
  if (record.modType == ModType::Living) steps.push_back({kObject, [this] { DecodeFace(); }});
  if (record.modType == ModType::Firearm) steps.push_back({kObject, [this] { DecodeFirearm(); }});
}

void ModDecoder::DecodeNext() {
  steps[next].run();
  ++next;
}

DecodedMod ModDecoder::Finish() {
  while (!Done()) DecodeNext();
  return std::move(mod);
}

void ModDecoder::PlanPart(size_t i) {
  const auto layer = [this, i](const std::string& letters) {
    return Picture(AsciiToBytes(letters), record.parts[i].pixelsPerUnit);
  };
  DecodedMod::Part& part = mod.parts[i];
  steps.push_back({kTexture, [=, this, &part] { part.sprite = layer(record.parts[i].mainTexture); }});
  if (record.modType == ModType::Living) {
    steps.push_back({kTexture, [=, this, &part] { part.flesh = layer(record.modHuman[0].secondTextures[i]); }});
    steps.push_back({kTexture, [=, this, &part] { part.bone = layer(record.modHuman[0].thirdTextures[i]); }});
  }
  steps.push_back({kProperties, [=, this, &part] { DecodeProperties(record.parts[i], part); }});
  steps.push_back({kColliders, [=, this, &part] { part.colliders = ReadColliders(record.parts[i].collidersJson); }});
}

void ModDecoder::CheckCounts() const {
  if (record.parts.size() != partsOfBase) throw ModError("It has the wrong number of parts");
  if (record.modType == ModType::Firearm && record.modFirearms.empty()) throw ModError("The gun has no settings");
  if (record.modType != ModType::Living) return;
  if (record.modHuman.empty() || record.modHuman[0].secondTextures.size() < partsOfBase ||
      record.modHuman[0].thirdTextures.size() < partsOfBase)
    throw ModError("The figure lacks a layer");
}

Sprite ModDecoder::Picture(std::span<const uint8_t> png, float pixelsPerUnit) {
  if (pixelsPerUnit <= 0) throw ModError("A picture has no scale");
  const DecodedImage image = DecodeImage(png, mod_limit::kPictureSide);
  if (!image.texture) throw ModError(image.error);
  pixelsDecoded += image.texture->Pixels().size();
  return Sprite(image.texture, Clamp(pixelsPerUnit, mod_limit::kLeastPixelsPerUnit, mod_limit::kMostPixelsPerUnit));
}

void ModDecoder::DecodeProperties(const ModPart& source, DecodedMod::Part& part) {
  part.canBurn = source.canBurn;
  part.canFloat = source.canFloat;
  if (source.canBeTaken) part.grabPosition = mod_limit::Limited(Vec2(source.grabPosition));
  if (!source.canGlow) return;
  part.glowMap = ModPacker::ArrayToMap(source.glowMap, part.sprite.rect.width, part.sprite.rect.height);
  pixelsDecoded += part.glowMap->Pixels().size();
}

void ModDecoder::DecodeFace() {
  const ModHumanData& human = record.modHuman[0];
  if (human.eyePos.size() > mod_limit::kEyePixels) throw ModError("The eyes have too many pixels");
  mod.human = {.canBlink = human.canBlink,
               .eyeLid = Limited(human.eyeLid),
               .bloodColor = Limited(human.bloodColor),
               .eyePos = human.eyePos};
}

void ModDecoder::DecodeFirearm() {
  ModFirearmData& gun = mod.firearm = record.modFirearms[0];
  CheckEffect(gun.muzId, ModContent::Instance().muzzleFlashEffects);
  CheckEffect(gun.partId, ModContent::Instance().shellEffects);
  for (Vec2* point : {&gun.muzPos, &gun.partPos, &gun.bulPos}) *point = mod_limit::Limited(*point);
  for (Color* color : {&gun.bulCol, &gun.muzCol}) *color = Limited(*color);
  for (float* number : {&gun.dmg, &gun.pen, &gun.rec, &gun.del, &gun.spr, &gun.bhf, &gun.tempAdd})
    *number = Clamp(*number, -mod_limit::kGunNumber, mod_limit::kGunNumber);

  const std::vector<uint8_t> mp3 = AsciiToBytes(std::exchange(gun.sound, {}));
  if (const ClipPtr clip = mp3.empty() ? nullptr : DecodeClip(mp3, mod.id)) mod.shotSound = TrimSilence(*clip);
}

Sprite DecodeModIcon(const ModHeader& mod) {
  return Sprite(DecodeImage(mod.icon, mod_limit::kPictureSide).texture, kIconPixelsPerUnit);
}

}  // namespace kavit
