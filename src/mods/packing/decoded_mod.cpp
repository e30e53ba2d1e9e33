/*
 * Writes a decoded mod onto an instance of its base: its id, then each part, then the face and the
 * gun settings if the instance has them. Parts are matched to the objects with `Properties` by
 * index alone, so both must be in the same order. Nothing is checked here, as `DecodeMod` has
 * already refused wrong counts and unknown effects.
 */
#include "mods/packing/decoded_mod.h"

#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "machines/weapons/guns/gun.h"
#include "mods/packing/mod_colliders.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/moded_object_data.h"
#include "people/head.h"
#include "people/pixel.h"

namespace kavit {
namespace {

/// Moves, makes or removes one of a part's points.
void SetPoint(Ref<Object>& point, Object& part, std::string name, std::optional<Vec2> localPosition) {
  // A point may be the part itself. It is let go first, as otherwise the part would be moved onto
  // its own grip or destroyed along with it.
  if (point == &part) point = nullptr;
  if (localPosition) {
    if (!point) point = part.AddChild(std::move(name));
    point->SetLocalPosition(*localPosition);
  } else if (point) {
    point->Destroy();
    point = nullptr;
  }
}

void ApplyPart(const DecodedMod::Part& part, Properties& properties, int floatingLayer) {
  Object& object = properties.Owner();
  object.Require<SpriteRenderer>().sprite = part.sprite;
  object.SetLayer(part.canFloat ? floatingLayer : layer::kDefault);
  SetColliders(object, part.colliders);

  properties.canBeTaken = part.grabPosition.has_value();
  SetPoint(properties.grabTransform, object, "Grip", part.grabPosition);
  properties.canGlow = part.glowMap != nullptr;
  properties.meltMap = part.glowMap;
  properties.canBurn = part.canBurn;

  if (auto* pixel = object.Get<Pixel>()) {
    pixel->firstSprite = part.sprite;
    pixel->secondSprite = part.flesh;
    pixel->thirdSprite = part.bone;
    // The cast drops the fraction, so a scale of 0.5 would become 0. It is raised to 1.
    pixel->pixelsPerUnit = std::max(int(part.sprite.pixelsPerUnit), 1);
  }
}

void ApplyFace(const ModHumanData& human, Head& head) {
  head.color = human.bloodColor;
  auto& face = head.Owner().Require<Pixel>();
  face.canBlink = human.canBlink;
  face.targetColor = human.eyeLid;
  face.targetPixels = human.eyePos;
}

void ApplyFirearm(const ModFirearmData& firearm, Gun& gun) {
  // A switched off effect passes no point, which makes `SetPoint` remove the one that came with
  // the base. The bullet point has no such switch, so it is there on each modded gun.
  const auto only = [](bool exists, Vec2 point) { return exists ? std::optional(point) : std::nullopt; };
  SetPoint(gun.bulletTrowerPos, gun.Owner(), "Bullet point", firearm.bulPos);
  SetPoint(gun.muzzleFlashTransform, gun.Owner(), "Muzzle", only(firearm.muzFlash, firearm.muzPos));
  SetPoint(gun.particle, gun.Owner(), "Shell port", only(firearm.part, firearm.partPos));

  gun.damage = firearm.dmg;
  gun.penetration = firearm.pen;
  gun.recoil = firearm.rec;
  gun.shootingDelay = firearm.del;
  gun.spread = firearm.spr;
  gun.bulletHitForce = firearm.bhf;
  gun.temperatureAddition = firearm.tempAdd;
  gun.bulletsPerShot = firearm.bps;

  const ModContent& content = ModContent::Instance();
  // A negative id means no effect. Others index the list directly, which relies on the range check
  // in `DecodeFirearm`.
  gun.muzzle = firearm.muzId < 0 ? nullptr : content.muzzleFlashEffects[firearm.muzId];
  gun.particleSys = firearm.partId < 0 ? nullptr : content.shellEffects[firearm.partId];
  gun.bulletColor = firearm.bulCol;
  gun.muzzleFlashColor = firearm.muzCol;
  gun.customBulletColor = gun.customMuzzleFlashColor = true;
}

}  // namespace

void DecodedMod::ApplyTo(Object& base) const {
  base.GetOrAdd<ModedObjectData>().id = id;
  const std::vector<Properties*> targets = ModParts(base);
  const int floatingLayer = modType == ModType::Living ? layer::kFloatingBodyPart : layer::kFloatingProp;
  // `targets` must be at least as long as `parts`. `DecodeMod` compares the count with the
  // `partCount` of the base, so that number has to agree with the template.
  for (size_t i = 0; i < parts.size(); ++i) ApplyPart(parts[i], *targets[i], floatingLayer);

  if (auto* head = base.GetInChildren<Head>(Inactive::Include)) ApplyFace(human, *head);
  if (auto* gun = base.Get<Gun>()) {
    ApplyFirearm(firearm, *gun);
    if (shotSound) gun->shootSound->clip = shotSound;
  }
}

std::vector<Properties*> ModParts(const Object& thing) { return thing.GetAllInChildren<Properties>(Inactive::Include); }

}  // namespace kavit
