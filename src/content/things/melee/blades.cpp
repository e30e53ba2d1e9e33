#include "content/things/melee/blades.h"

#include "content/things/melee/blade_kit.h"
#include "core/body/body_components.h"
#include "core/body/flight.h"

namespace kavit {
namespace {

/// It has yet to get a handle, without which it would slide right through.
Object& Blade(Scene& scene, std::string_view sprite, Vec2 grip, const Edge& edge) {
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
  AddBlock(knife, {-13_px, -2.5_px}, {-2_px, 2.5_px}, material::kHardwood);
  return knife;
}};

const Template kSword{"Sword", [](Scene& scene) -> Object& {
  Object& sword = Blade(scene, "melee/sword", {-24_px, 0}, {.heel = {-17_px, 0}, .tip = {31_px, 0}, .width = 4_px});
  AddBlock(sword, {-31_px, -2_px}, {-20_px, 2_px}, material::kHardwood);
  AddBlock(sword, {-20_px, -6_px}, {-17_px, 6_px}, material::kHardwood);
  return sword;
}};

const Template kAxe{"Axe", [](Scene& scene) -> Object& {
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
// clang-format on

}  // namespace kavit
