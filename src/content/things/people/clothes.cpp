/*
 * Builds garments that lie loose in the scene, each from a short description. `Clothing` makes an
 * empty item and calls `AddPiece` for each body part covered, which gives the piece a collider and
 * a `Wear` that records where it belongs. `Clothing` then hinges the piece to the one on the
 * parent part. A description must therefore list a parent's piece before its children's, since a
 * hinge can only go to a piece already made.
 */
#include "content/things/people/clothes.h"

#include <map>

#include "content/effects/gore.h"
#include "content/things/people/anatomy.h"
#include "content/things/thing_kit.h"
#include "core/body/add_ons.h"
#include "core/spawn/object_catalogue.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "people/gear/wear.h"
#include "people/person_parts.h"

namespace kavit {
namespace {

/// What lies over what on one body part.
enum Tier { kInner = 1, kOuter };

struct Piece {
  BodyPart part;
  std::string_view sprite;
  Vec2 offset{0};  ///< From the middle of the part.
};

struct Garment {
  std::vector<Piece> pieces;  ///< Each is sewn to the one on its part's parent, if there is one.
  // A reference, so the address passed to `SetMaterial` is that of the material itself and not of
  // a garment that ends with the call.
  const PhysicsMaterial& material = material::kCloth;
  Shape shape = Shape::Outline;  ///< `None` is skin-tight: it stays inside the part, which still takes every touch.
  float mass = 0.02f;            ///< What each piece adds to its part. A person can carry little and still stand.
  Tier tier = kOuter;
  std::string_view sound = "gear/cloth";
};

Object& AddPiece(Object& item, const Garment& garment, const Piece& piece, Vec2 position) {
  const PartShape& shape = kAnatomy[piece.part];
  Object& object = SolidPart(item, std::string(shape.name), position + piece.offset,
                             {.sprite = piece.sprite,
                              .material = garment.material,
                              .shape = garment.shape,
                              .extraMass = 0.1f,
                              .order = shape.sortingOrder});
  // The box is what is drawn of the cloth, cut down to the part's collider less 2 pixels each way:
  // 7 by 24 for a thigh of 9 by 26. It is centred on the piece, so it matches the part only while
  // `offset` is zero, as it is in the suit.
  if (garment.shape == Shape::None) {
    const Rect cloth = object.Require<SpriteRenderer>().sprite.OpaqueBounds();
    const Rect box = cloth.Intersection(Rect::Around({0, 0}, (shape.collider - 2.0f) * 1_px));
    object.Add<BoxCollider>(box.Size(), box.Center()).SetMaterial(&garment.material);
    object.Require<Body>().SetMinTurningRadius(8_px);
  }
  auto& wear = object.Add<Wear>();
  wear.wearIndex = piece.part;
  wear.posApplier = piece.offset;
  // `Garment::mass` goes here alone. The 0.1 of extra mass above is the same for every garment.
  wear.massAddition = garment.mass;
  wear.sortingPos = float(garment.tier);
  wear.wearSounds = LoadTakes(garment.sound);
  wear.PartBreak = &kPartBreak;
  return object;
}

/// The pieces hang together as they would on a standing person, around the middle of the item.
Object& Clothing(Scene& scene, const Garment& garment) {
  Object& item = scene.Create();
  item.tag = tag::kContainer;
  item.Add<SaveData>();
  item.Add<RemoveWithNoChildren>();
  item.Add<RagdollCollisions>();

  const Piece& first = garment.pieces.front();
  // Puts the first piece exactly on the item's origin. For the top hat that is 92 + 12 = 104
  // pixels up; `AddPiece` gets -12 and adds the offset of 12 again.
  const Vec2 origin = kAnatomy[first.part].center * 1_px + first.offset;
  std::map<int, Object*> made;
  for (const Piece& piece : garment.pieces) {
    const PartShape& shape = kAnatomy[piece.part];
    Object& object = AddPiece(item, garment, piece, shape.center * 1_px - origin);
    // The anchor is the joint as seen from the piece, so the offset is taken off again. The
    // armour's belly hangs from a point 69 - 64 = 5 pixels above its middle.
    if (const auto above = made.find(shape.parent); above != made.end())
      object.Add<HingeJoint>().Connect(above->second->Require<Body>(),
                                       (Vec2(0, shape.jointY) - shape.center) * 1_px - piece.offset);
    made[piece.part] = &object;
  }
  return item;
}

}  // namespace

// clang-format off
const Template kCap{"Cap", [](Scene& scene) -> Object& {
  return Clothing(scene, {.pieces = {{kHead, "gear/cap", {2_px, 8_px}}}});
}};

const Template kTopHat{"Top hat", [](Scene& scene) -> Object& {
  return Clothing(scene, {.pieces = {{kHead, "gear/top_hat", {0, 12_px}}}});
}};

const Template kArmyHelmet{"Army helmet", [](Scene& scene) -> Object& {
  return Clothing(scene, {.pieces = {{kHead, "gear/army_helmet", {0, 6_px}}}, .material = material::kArmour,
                          .mass = 0.15f, .sound = "gear/buckle"});
}};

const Template kSpaceHelmet{"Space helmet", [](Scene& scene) -> Object& {
  Object& item = Clothing(scene, {.pieces = {{kHead, "gear/space_helmet", {0, 1_px}}}, .material = material::kArmour,
                                  .mass = 0.15f, .sound = "gear/seal"});
  item.Child(0)->Add<SpaceHelmetEffect>();
  return item;
}};

const Template kBodyArmour{"Body armour", [](Scene& scene) -> Object& {
  return Clothing(scene, {.pieces = {{kUpperBody, "gear/armour_chest"}, {kMiddleBody, "gear/armour_belly"}},
                          .material = material::kArmour, .mass = 0.2f, .sound = "gear/buckle"});
}};

// Eleven pieces and ten hinges: all but the chest find their parent's piece. The inner tier lets
// armour, which is outer, go over it.
const Template kSuit{"Suit", [](Scene& scene) -> Object& {
  return Clothing(scene, {
      .pieces = {{kUpperBody, "gear/suit/chest"}, {kMiddleBody, "gear/suit/belly"}, {kLowerBody, "gear/suit/hips"},
                 {kThighFront, "gear/suit/thigh"}, {kShinFront, "gear/suit/shin"},
                 {kThighBack, "gear/suit/far_thigh"}, {kShinBack, "gear/suit/far_shin"},
                 {kUpperArmFront, "gear/suit/arm"}, {kForearmFront, "gear/suit/forearm"},
                 {kUpperArmBack, "gear/suit/far_arm"}, {kForearmBack, "gear/suit/far_forearm"}},
      .shape = Shape::None, .tier = kInner});
}};

const Template kBoots{"Boots", [](Scene& scene) -> Object& {
  Object& pair = Clothing(scene, {
      .pieces = {{kFootFront, "gear/boot", {0, 3_px}}, {kFootBack, "gear/far_boot", {0, 3_px}}}, .mass = 0.05f});
  // Both feet have the same centre and offset, so the second boot would lie exactly on the first.
  // No shin is in the list, so there is no hinge to strain by moving it.
  pair.Child(1)->SetLocalPosition({6_px, 0});
  return pair;
}};
// clang-format on

}  // namespace kavit
