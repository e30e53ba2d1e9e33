/*
 * Copies the state of one body part into a HumanData and puts it back on a freshly made part.
 * While recording, the held object and the vehicle are replaced by numbers from the SaveNumbering.
 * Loading follows an order: RestoreBodyPart needs only the part itself, whereas RestoreHeldThing
 * and RestoreSeat need the other object to exist already, and tell by their result whether the tie
 * was made.
 */
#include "saves/scene/person_state.h"

#include "core/body/properties.h"
#include "core/spawn/object_catalogue.h"
#include "engine/log.h"
#include "engine/physics/body.h"
#include "engine/render/image_codec.h"
#include "engine/render/sprite_renderer.h"
#include "machines/vehicles/base_vehicle_controller.h"
#include "machines/vehicles/slot_controller.h"
#include "people/animation_controller.h"
#include "people/gear/worn_item.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "saves/format/save_text.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/save_numbering.h"

namespace kavit {
namespace {

constexpr int kLargestPictureSide = 256;  ///< Unless the template's own picture is larger.

// The longest side allowed is the largest of 256 and the sides of the present picture, so a
// template of 300 by 100 pixels raises it to 300. If decoding fails, the part keeps the picture it
// has.
void RestorePicture(SpriteRenderer& look, const std::vector<uint8_t>& png) {
  const PixelRect own = look.sprite.rect;
  const DecodedImage picture = DecodeImage(png, std::max({kLargestPictureSide, own.width, own.height}));
  if (!picture.texture)
    return Log::Warning("The saved picture of {} is left out: {}", look.Owner().name, picture.error);
  // Pixels per unit and pivot come from the old sprite, so a picture with as many pixels covers
  // the same area.
  look.sprite = Sprite(picture.texture, look.sprite.pixelsPerUnit, look.sprite.pivot);
}

// Of 40 ids only the first 32 are tried. One that is unknown or cannot be worn costs that item
// alone, and the rest still go on.
void RestoreClothes(HumanController& part, const std::vector<int>& clothesIds) {
  for (const int id : std::span(clothesIds).first(std::min(clothesIds.size(), kMostClothesOnAPart))) {
    const Template* item = ObjectCatalogue::Instance().Find(id);
    if (!item || !PutBackOn(part, *item)) Log::Warning("{} cannot wear the saved item {}", part.Owner().name, id);
  }
}

}  // namespace

// The numbering is not const because InstanceId hands out a new id when a vehicle is first asked
// for. The two -1 values stand for a part without a recorded seat.
HumanData RecordBodyPart(const HumanController& part, SaveNumbering& numbering) {
  HumanData data{
      .clothesIds = part.clothesIds,
      .integrity = part.Integrity(),
      .health = part.health,
      .blood = part.blood,
      .rottenScale = part.rottenScale,
      .infected = part.infected,
      .isFireProof = !part.properties->canBurn,
      .immortal = part.isImmortal,
      .takenObjectId = numbering.NumberOf(part.takenObj),
      .anId = part.animController ? part.animController->animationIndex : 0,
      .bloodColor = part.BloodColor(),
      .slotVehicleInstanceId = -1,
      .occupedSlotId = -1,
  };
  if (const TexturePtr picture = part.Owner().Require<SpriteRenderer>().sprite.CopyTexture()) {
    data.textureOPT = EncodePictureText(EncodePng(*picture));
    data.textureSize = picture->Size();
  }
  // Only the head records the seat; the other parts of a seated person keep the -1 values.
  if (const SlotController* seat = part.properties->attachetToSlot; seat && part.isHead) {
    data.isAttachedToSlot = true;
    data.slotVehicleInstanceId = numbering.InstanceId(seat->baseVehicleController->Owner());
    data.occupedSlotId = seat->slotID;
  }
  return data;
}

void RestoreBodyPart(HumanController& part, const HumanData& data, int version) {
  // Version 0 holds the picture as bytes in `texture`, later versions as text in `textureOPT`.
  RestorePicture(part.Owner().Require<SpriteRenderer>(),
                 version == 0 ? data.texture : DecodePictureText(data.textureOPT));
  // Before the health, which a bandage or a splint would top up again at every load.
  RestoreClothes(part, data.clothesIds);
  part.isImmortal = data.immortal;
  part.infected = data.infected;
  // Values from the file are forced into their range: a health below 0 becomes 0, one above kFull
  // becomes kFull.
  part.health = Clamp(data.health, 0, HumanController::kFull);
  part.blood = Clamp(data.blood, 0, HumanController::kFull);
  part.rottenScale = Clamp01(data.rottenScale);
  if (data.isFireProof) part.MakeFireProof();
  if (Head* head = part.headScript) {
    head->integrity = Clamp(data.integrity, 0, Head::kFullIntegrity);
    head->ChangeBloodColorOnStart({Clamp01(data.bloodColor.r), Clamp01(data.bloodColor.g), Clamp01(data.bloodColor.b),
                                   Clamp01(data.bloodColor.a)});
  }
  // Sitting and walking are the only poses brought back. A controller that already has that index
  // gets no further command.
  const bool hasOrder = data.anId == AnimationController::Sit || data.anId == AnimationController::Walk;
  if (hasOrder && part.animController && part.animController->animationIndex != data.anId)
    part.animController->Command(data.anId);
}

// Refuses a thing that lies within the person's own root, so that a hand cannot take hold of its
// own body.
bool RestoreHeldThing(HumanController& part, Object* held) {
  if (!part.hand || !held || !held->Get<Body>() || held->IsWithin(part.PersonRoot())) return false;
  part.TakeObject(*held);
  return true;
}

bool RestoreSeat(HumanController& part, const Object& vehicle, int slotId) {
  auto* controller = vehicle.Get<BaseVehicleController>();
  auto* head = part.Get<Head>();
  if (controller && head) controller->AssignPassengerToSlot(*head, slotId);
  // Success is read from the part's slot and not from the call, so for a part that was unseated
  // before, a refused seat and a missing controller or head all give false.
  return part.properties->attachetToSlot != nullptr;
}

}  // namespace kavit
