/*
 * Builds the weapons that stab or cut. The plain ones start from a shared helper that makes the
 * thing, without a collider from its picture, and sharpens its edge; their builders then add
 * blocks for the handle. The plasma blade is put together by hand, because its edge sits on a beam
 * that can be switched off.
 */
#include "content/things/melee/blades.h"

#include "content/effects/effect_kit.h"
#include "content/things/melee/blade_kit.h"
#include "core/body/flight.h"
#include "core/body/properties.h"
#include "engine/render/light_2d.h"
#include "machines/melee/light_saber.h"

namespace kavit {
namespace {

/// It has yet to get a handle, without which it would slide right through.
Object& Blade(Scene& scene, std::string_view sprite, Vec2 grip, const Edge& edge) {
  // No shape is taken from the sprite, so the only colliders are those `Sharpen` adds and the
  // blocks that the caller adds afterwards.
  Object& thing = SolidThing(
      scene, {.sprite = sprite, .shape = Shape::None, .tag = tag::kMelleeWeapon, .grip = grip, .order = kStuckOrder});
  Sharpen(thing.Add<BladeScript>(), thing, edge);
  return thing;
}

}  // namespace

// clang-format off
const Template kKnife{"Knife", [](Scene& scene) -> Object& {
  Object& knife = Blade(scene, "melee/knife", {-8_px, 0},
                        {.heel = {-2_px, 0}, .tip = {13_px, 0}, .width = 4_px, .damage = 80, .pitch = 1.2f});
  // The handle ends at -2 px, right where the edge has its heel, so the solid parts leave no gap.
  AddBlock(knife, {-13_px, -2.5_px}, {-2_px, 2.5_px}, material::kHardwood);
  return knife;
}};

const Template kSword{"Sword", [](Scene& scene) -> Object& {
  Object& sword = Blade(scene, "melee/sword", {-24_px, 0}, {.heel = {-17_px, 0}, .tip = {31_px, 0}, .width = 4_px});
  AddBlock(sword, {-31_px, -2_px}, {-20_px, 2_px}, material::kHardwood);
  // The guard fills the 3 px between the grip, which ends at -20 px, and the heel at -17 px.
  AddBlock(sword, {-20_px, -6_px}, {-17_px, 6_px}, material::kHardwood);
  return sword;
}};

const Template kAxe{"Axe", [](Scene& scene) -> Object& {
  // Here the edge runs down and not along the weapon: from the shaft's underside at 2 px to -10
  // px, with the width of 11 px measured along the shaft.
  Object& axe = Blade(scene, "melee/axe", {-17_px, 4_px},
                      {.heel = {16_px, 2_px}, .tip = {16_px, -10_px}, .width = 11_px, .damage = 260, .pitch = 0.7f});
  AddBlock(axe, {-23_px, 2_px}, {23_px, 6_px}, material::kHardwood);
  AddBlock(axe, {12_px, 6_px}, {20_px, 10_px});
  return axe;
}};

const Template kSpear{"Spear", [](Scene& scene) -> Object& {
  Object& spear = Blade(scene, "melee/spear", {-12_px, 0},
                        {.heel = {12_px, 0}, .tip = {52_px, 0}, .width = 3_px, .damage = 110, .pitch = 0.85f});
  AddBlock(spear, {-52_px, -1.5_px}, {12_px, 1.5_px}, material::kHardwood);
  spear.Add<FlyControl>().forceMultiplier = 2;
  return spear;
}};

const Template kArrow{"Arrow", [](Scene& scene) -> Object& {
  Object& arrow = Blade(scene, "melee/arrow", {-8_px, 0},
                        {.heel = {0, 0}, .tip = {18_px, 0}, .width = 3_px, .damage = 90, .pitch = 1.4f});
  AddBlock(arrow, {-18_px, -1.5_px}, {0, 1.5_px}, material::kHardwood);
  arrow.Add<FlyControl>().forceMultiplier = 0.6f;
  return arrow;
}};

const Template kPlasmaBlade{"Plasma blade", [](Scene& scene) -> Object& {
  Object& hilt = SolidThing(scene, {.sprite = "melee/plasma_hilt",
                                    .shape = Shape::Box,
                                    .tag = tag::kMelleeWeapon,
                                    .grip = Vec2(-2_px, 0),
                                    .activatable = true,
                                    .burns = false});
  Object& beam = hilt.AddChild("Beam");
  auto& picture = beam.Add<SpriteRenderer>();
  // The pivot lies 8 px before the left end of a picture 53 px long, so the beam is drawn from 8
  // to 61 px, exactly from the heel to the tip given below.
  picture.sprite = LoadSprite("melee/plasma_beam").WithPivot({-8 / 53.0f, 0.5f});
  picture.sortingOrder = kStuckOrder;
  picture.material = MakeMaterial({.lit = false});
  hilt.Require<Properties>().materialIgnoreList.push_back(picture);
  beam.AddChild("Light", {34_px, 0}).Add<Light2D>().color = Color::Hex(0xf58cc0);
  AddSound(beam, "melee/plasma_on", {.volume = 0.6f, .autoplay = true});
  AddSound(beam, "melee/plasma_hum", {.volume = 0.25f, .loop = true, .autoplay = true});

  auto& blade = hilt.Add<BladeScript>();
  // The colliders go on the beam, so they vanish with it, while the point and its stab sound are
  // added to the hilt, which owns the script.
  Sharpen(blade, beam, {.heel = {8_px, 0}, .tip = {61_px, 0}, .width = 3_px, .damage = 400, .pitch = 1.7f});
  hilt.Add<LightSaber>().blade = beam;
  // It starts switched off. The light and both autoplaying sounds are on the beam too, so they
  // wait for it.
  beam.SetActive(false);
  return hilt;
}};
// clang-format on

}  // namespace kavit
