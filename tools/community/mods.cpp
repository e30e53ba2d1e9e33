/*
 * Makes the community's mods out of single pictures. Each entry of the list joins a listing and a
 * place in the menu to a maker, a closure that changes a base object and returns the icon. Props
 * take the picture as their sprite and its outline as their collider; weapons get a new gun and
 * then go through the same steps; figures are reskinned part by part from a sheet. Building the
 * list changes no object, as the makers run later, when they are handed a base and its art.
 */
#include "community/items.h"
#include "content/things/firearms/firearm_kit.h"
#include "content/things/people/figure.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_outline.h"
#include "machines/weapons/guns/gun.h"
#include "mods/packing/mod_colliders.h"
#include "people/head.h"
#include "people/pixel.h"

namespace kavit {
namespace {

using Maker = decltype(ShippedMod::make);

// The material is held by reference, so it has to outlive the makers that copy these options.
// Without a grip people cannot take the thing.
struct PropOptions {
  const PhysicsMaterial& material;
  std::optional<Vec2> grip;
  bool burns = false, glows = false, floats = false;
};

Sprite MakeProp(Object& base, const Sprite& art, const PropOptions& options) {
  base.Require<SpriteRenderer>().sprite = art;
  // The material is stored as its index, which is looked up by address: it has to be the very
  // object in AllMaterials(), not a copy. The shape follows the picture, so new art also changes
  // how the thing collides.
  const ColliderData outline{.colliderIndex = ColliderKind::Polygon,
                             .materialIndex = IndexOf(AllMaterials(), &options.material),
                             .points = SpriteOutline(art)};
  SetColliders(base, {&outline, 1});
  base.SetLayer(options.floats ? layer::kFloatingProp : layer::kDefault);
  auto& properties = base.Require<Properties>();
  properties.canBurn = options.burns;
  properties.canGlow = options.glows;
  properties.canBeTaken = options.grip.has_value();
  if (options.grip) properties.grabTransform = base.AddChild("Grip", *options.grip);
  return art;
}

// The options are captured by value, as the maker is called long after this has returned.
Maker Prop(PropOptions options) {
  return [options](Object& base, const Sprite& art) { return MakeProp(base, art, options); };
}

Maker Weapon(FirearmOptions options, Color shot) {
  return [options, shot](Object& base, const Sprite& art) {
    // The base brings a gun of its own, which has to go or there would be two.
    base.Require<Gun>().Remove();
    Gun& gun = AddGun(base, options);
    gun.bulletColor = gun.muzzleFlashColor = shot;
    return MakeProp(base, art, {.material = options.material, .grip = options.grip, .glows = true});
  };
}

/// The figure from the hips up.
Sprite Portrait(const Object& figure) {
  // The origin puts the figure's x = 0 at column 12 of 24 and its y = 46 at row 0. A part of 12 by
  // 12 pixels centred on (0, 60) thus starts at column 0 - 6 + 12 = 6 and row 60 - 6 - 46 = 8.
  constexpr Vec2i kSize{24, 56}, kOrigin{12, -46};
  const TexturePtr portrait = MakeTexture(kSize.x, kSize.y);
  // Sorted by drawing order, so that parts in front are painted later, over those behind. A plain
  // map would lose a part that shares its order with another.
  std::multimap<int, int> backToFront;
  for (int part = 0; part < kBodyPartCount; ++part) backToFront.emplace(kAnatomy[part].sortingOrder, part);
  for (const auto& [order, part] : backToFront) {
    const Sprite& skin = PartOf(figure, BodyPart(part)).Require<Pixel>().firstSprite;
    const Vec2i corner = Vec2i(kAnatomy[part].center) - kAnatomy[part].picture / 2 + kOrigin;
    // Fully transparent pixels are skipped, or they would punch holes in the parts behind. The
    // others replace what is there, without blending.
    for (int y = 0; y < skin.rect.height; ++y)
      for (int x = 0; x < skin.rect.width; ++x)
        if (const Color32 color = skin.GetPixel(x, y); color.a > 0)
          portrait->SetPixel(corner.x + x, corner.y + y, color);
  }
  return Sprite(portrait);
}

/// Its art is a sheet like the base figure's skin, whose flesh and bones it keeps.
Maker Figure(Color blood, Color eyelid, std::vector<Vec2> eyes) {
  return [=](Object& base, const Sprite& sheet) {
    // Each part is cut from the sheet at the rectangle it had in the old skin, so the layouts must
    // match. The base sits on an inactive bench, hence the search among inactive children.
    // Portrait reads these sprites, so it has to run after this loop.
    for (Pixel* part : base.GetAllInChildren<Pixel>(Inactive::Include))
      part->firstSprite = sheet.Part(part->firstSprite.rect);
    Object& head = PartOf(base, kHead);
    head.Require<Head>().color = blood;
    head.Require<Pixel>().targetColor = eyelid;
    head.Require<Pixel>().targetPixels = eyes;
    return Portrait(base);
  };
}

}  // namespace

// clang-format off
std::vector<ShippedMod> ShippedMods() {
  // A name is more than a label: the item's id comes from it, and with it the name of its art and
  // what players' saves refer to. The listing's third value is costsAdvert, false where it is left
  // out. The descriptions repeat the tab in words, so a move to another tab means changing both.
  return {
      {{"Giant duck", {"As big as an armchair, and far bouncier.", "Floats. Found under Misc."}},
       ModType::Plain, "Misc", "Other", Prop({.material = material::kBouncyRubber, .burns = true, .floats = true})},
      {{"Knight", {"Plumed, polished, and no tougher than anyone else.", "Hand him a sword. Found under People."}},
       ModType::Living, "People", "Figures", Figure(Color::Hex(0xa31c28), Color::Hex(0x1b1f27), {{12, 10}, {12, 11}})},
      {{"Blunderbuss", {"Twenty pellets, most of them forwards.", "Kicks like a mule. Found under Firearms."}, true},
       ModType::Firearm, "Firearms", "Guns", Weapon({
           .sound = "shots/shotgun", .muzzle = {27_px, 3.5_px}, .grip = Vec2(-12_px, -1_px),
           .damage = 110, .penetration = 12, .bulletsPerShot = 20, .spread = 13, .shootingDelay = 1.5f, .recoil = -900,
           .hitForce = 2.2f, .flash = kShotgunFlash,
       }, Color::Hex(0xffc845))},
      {{"Anvil", {"Solid steel. Best enjoyed from a height.", "Glows when hot. Found under Misc."}},
       ModType::Plain, "Misc", "Building", Prop({.material = material::kMetal, .glows = true})},
      {{"Ray pistol", {"Rapid green fire that goes through almost anything.", "Runs hot. Found under Firearms."}},
       ModType::Firearm, "Firearms", "Energy", Weapon({
           .sound = "shots/blaster", .muzzle = {17_px, 2_px}, .grip = Vec2(-8_px, -6_px),
           .damage = 120, .penetration = 220, .spread = 0.5f, .shootingDelay = 0.12f, .recoil = -25, .heat = 6,
           .flash = kEnergyFlash,
       }, Color::Hex(0x8cff5a))},
      {{"Mummy", {"Already bandaged, to save you the trouble.", "Bleeds sand. Found under People."}, true},
       ModType::Living, "People", "Figures", Figure(Color::Hex(0xc9955a), Color::Hex(0x3d2718), {{12, 11}, {12, 12}})},
      {{"Piano", {"An upright in walnut, in want of a rope and someone to stand below.", "Burns and floats. Found under Misc."}, true},
       ModType::Plain, "Misc", "Household", Prop({.material = material::kHardwood, .burns = true, .floats = true})},
      {{"Frying pan", {"Breakfast and self-defence in one.", "People can hold it. Found under Melee."}},
       ModType::Plain, "Melee", "Blunt", Prop({.material = material::kGunBody, .grip = Vec2(-15_px, 0), .glows = true})},
  };
}
// clang-format on

}  // namespace kavit
