/*
 * Builds the record of a mod from the live components of its object. `Pack` fills in the header,
 * then walks the parts in the order of `ModParts`, and adds figure or gun settings if it finds a
 * `Head` or a `Gun`. The figure's layers follow the same order, because decoding pairs them with
 * the parts by index. A missing picture or a sound that cannot be encoded throws `ModError`, so no
 * half-filled record is returned.
 */
#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/json_record.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_renderer.h"
#include "machines/weapons/guns/gun.h"
#include "mods/format/mod_files.h"
#include "mods/packing/decoded_mod.h"
#include "mods/packing/mod_colliders.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_packer.h"
#include "people/head.h"
#include "people/pixel.h"

namespace kavit::ModPacker {
namespace {

constexpr int kSoundKilobits = 128;

std::vector<uint8_t> PngOf(const Sprite& sprite) {
  if (!sprite) throw ModError("A picture is missing");
  return EncodePng(*sprite.CopyTexture());
}

std::string GetUniqueId(const std::string& name) {
  // Saving over a file keeps its id, so the mod stays the same one to whatever knows it by that
  // id. This reads the old file, so it must happen before the new one is written.
  const std::optional<ModHeader> earlier = ReadModHeader(ModPath(name + std::string(kModExtension)));
  if (earlier && !earlier->uniqueId.empty()) return earlier->uniqueId;
  const Date now = Service<WallClock>().Now();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // The remainder is the part below a second, which tells apart ids made within the same second.
  // It is not padded: a count ending in 5007 adds just 7.
  return name + FormatLocalDate(now, "%Y%-m%-d%-H%-M%-S") + std::to_string(milliseconds % 1000);
}

// A reference may still lead to an object that has been destroyed, so a null check alone is not
// enough.
bool IsThere(const Object* point) { return point && !point->Destroyed(); }

/// Zero without a point.
Vec2 LocalPoint(const Object& part, const Object* point) {
  // A part that is its own point has it at its origin.
  if (!IsThere(point) || point == &part) return {0, 0};
  // A direct child already has its position in the part's space. A point deeper down or elsewhere
  // is converted from world space.
  return point->Parent() == &part ? point->LocalPosition() : part.InverseTransformPoint(point->Position());
}

ModPart PackPart(const Properties& properties) {
  const Object& object = properties.Owner();
  const Sprite& shown = object.Require<SpriteRenderer>().sprite;
  // What a body part shows may be in the middle of a blink.
  const auto* pixel = object.Get<Pixel>();
  // `firstSprite` is the unchanging outer layer. Its size is saved with it, as the glow map must
  // match this picture and not the one on show.
  const Sprite& picture = pixel ? pixel->firstSprite : shown;

  ModPart part{.mainTexture = BytesToAscii(PngOf(picture)),
               .pixelsPerUnit = shown.pixelsPerUnit,
               .mainTextureWidth = picture.rect.width,
               .mainTextureHeight = picture.rect.height,
               .canBeTaken = properties.canBeTaken,
               .canGlow = properties.canGlow,
               .canBurn = properties.canBurn,
               .canFloat = object.Layer() == layer::kFloatingProp || object.Layer() == layer::kFloatingBodyPart};
  for (const ColliderData& collider : GetCollidersInObject(object)) part.collidersJson.push_back(WriteRecord(collider));
  // Without a map it glows all over.
  if (properties.canGlow)
    part.glowMap = MapToArray(properties.meltMap ? *properties.meltMap
                                                 : Texture(picture.rect.width, picture.rect.height, kWhite.ToBytes()));
  // The record has three coordinates, and decoding reads only the first two.
  if (properties.canBeTaken) part.grabPosition = Vec3(LocalPoint(object, properties.grabTransform), 0);
  return part;
}

ModHumanData PackFigure(const Object& figure, const Head& head) {
  // The eyes belong to the head's own `Pixel`, while the layers below are gathered from each part.
  const auto& face = head.Owner().Require<Pixel>();
  ModHumanData human{
      .canBlink = face.canBlink, .eyeLid = face.targetColor, .bloodColor = head.color, .eyePos = face.targetPixels};
  for (const Properties* part : ModParts(figure)) {
    const auto& pixel = part->Owner().Require<Pixel>();
    human.secondTextures.push_back(BytesToAscii(PngOf(pixel.secondSprite)));
    human.thirdTextures.push_back(BytesToAscii(PngOf(pixel.thirdSprite)));
  }
  return human;
}

std::string PackSound(const Gun& gun) {
  const ClipPtr& clip = gun.shootSound->clip;
  // The stored MP3 is reused while the gun still has the very clip it was opened with. Encoding it
  // anew would lose some quality on each save. If the opened file had no sound, the letters are
  // empty and stay so, and the sound of the base is not written into the mod.
  if (const auto* stored = gun.Get<StoredSound>(); stored && stored->clip == clip) return stored->letters;
  // No clip is not an error: the empty text makes the gun use the sound of its base when it is
  // loaded.
  if (!clip) return {};
  const std::vector<uint8_t> mp3 = EncodeMp3(*clip, kSoundKilobits);
  if (mp3.empty()) throw ModError("The sound cannot be encoded");
  return BytesToAscii(mp3);
}

ModFirearmData PackFirearm(const Gun& gun) {
  const ModContent& content = ModContent::Instance();
  // An effect that is not in the list of `ModContent` gets a negative id, which is read back as
  // none. A missing point is saved as zero, and `muzFlash` and `part` tell it from a real point at
  // the origin.
  return {.sound = PackSound(gun),
          .muzPos = LocalPoint(gun.Owner(), gun.muzzleFlashTransform),
          .partPos = LocalPoint(gun.Owner(), gun.particle),
          .bulPos = LocalPoint(gun.Owner(), gun.bulletTrowerPos),
          .bulCol = gun.bulletColor,
          .muzCol = gun.muzzleFlashColor,
          .muzId = IndexOf(content.muzzleFlashEffects, gun.muzzle),
          .partId = IndexOf(content.shellEffects, gun.particleSys),
          .dmg = gun.damage,
          .pen = gun.penetration,
          .rec = gun.recoil,
          .del = gun.shootingDelay,
          .spr = gun.spread,
          .bhf = gun.bulletHitForce,
          .tempAdd = gun.temperatureAddition,
          .bps = gun.bulletsPerShot,
          .muzFlash = IsThere(gun.muzzleFlashTransform),
          .part = IsThere(gun.particle)};
}

}  // namespace

ModObjectN Pack(const Object& object, const ModFileData& data) {
  // The choice is made once, so that the PNG and the saved width and height are of the same
  // sprite.
  const Sprite& icon = data.iconSprite ? data.iconSprite : ModContent::Instance().defaultIconSprite;
  ModObjectN mod{ModHeader{.uniqueId = GetUniqueId(data.fileName),
                           .type = data.type,
                           .category = data.category,
                           .customCategory = data.customCategory,
                           .isActivated = true,
                           .icon = PngOf(icon),
                           .iconWidth = icon.rect.width,
                           .iconHeight = icon.rect.height}};
  mod.convertVersion = ModObjectN::kVersion;
  mod.modType = data.objectMode;
  for (const Properties* part : ModParts(object)) mod.parts.push_back(PackPart(*part));
  // Inactive objects are included because the editor's object hangs under a preview that is
  // switched off.
  if (const auto* head = object.GetInChildren<Head>(Inactive::Include)) mod.modHuman = {PackFigure(object, *head)};
  if (const auto* gun = object.Get<Gun>()) mod.modFirearms = {PackFirearm(*gun)};
  return mod;
}

}  // namespace kavit::ModPacker
