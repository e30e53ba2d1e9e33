/*
 * Supplies the things that a mod can start from. Each of the three templates is paired with a
 * second one, and only the figure's second differs from its first: it builds the same figure and
 * then lays the limbs apart. `BuiltInModContent` gathers these pairs with the materials, effects
 * and icon.
 */
#include "content/things/mod_bases.h"

#include "content/effects/gunfire.h"
#include "content/things/firearms/firearms.h"
#include "content/things/people/figure.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"

namespace kavit {
namespace {

/// Upright, and with the limbs beside the body instead of over it.
void SpreadOut(const Object& figure) {
  for (int i = 0; i < kBodyPartCount; ++i) {
    const PartShape& shape = kAnatomy[i];
    Object& part = PartOf(figure, BodyPart(i));
    part.SetLocalAngle(0);
    // The head has no parent, so it is placed as if measured from the lower body. Its 39 pixels up
    // are undone by 17, 11 and 11 down the trunk, which leaves the lower body's centre on the
    // root.
    part.SetLocalPosition((shape.center - kAnatomy[shape.parent < 0 ? kLowerBody : shape.parent].center) * 1_px);
  }
  // In units, not pixels, and set after the loop, which would overwrite them. Shins, feet and
  // forearms follow as children.
  PartOf(figure, kThighFront).SetLocalPosition({0.15f, -0.38f});
  PartOf(figure, kThighBack).SetLocalPosition({-0.15f, -0.38f});
  PartOf(figure, kUpperArmFront).SetLocalPosition({-0.3f, -0.08f});
  PartOf(figure, kUpperArmBack).SetLocalPosition({0.3f, -0.08f});
}

// clang-format off
const Template kBaseProp{"Prop", [](Scene& scene) -> Object& {
  Object& prop = SolidThing(scene, {.sprite = "things/crate", .material = material::kWood, .shape = Shape::Box});
  prop.Require<Properties>().canGlow = false;
  return prop;
}};

const Template kBaseFigure{"Figure", [](Scene& scene) -> Object& {
  return BuildFigure(scene, {
      .sheets = "people/human", .blood = Color::Hex(0xa31c28),
      .eyelid = Color::Hex(0xc48a68), .eyes = {{12, 11}, {12, 12}},
  });
}};

const Template kSpreadFigure{"Figure", [](Scene& scene) -> Object& {
  Object& figure = kBaseFigure.recipe(scene);
  SpreadOut(figure);
  return figure;
}};
// clang-format on

}  // namespace

ModContent BuiltInModContent() {
  return {.bases = {{{&kBaseProp, &kBaseProp},
                     {&kBaseFigure, &kSpreadFigure, kBodyPartCount},
                     {&kBaseFirearm, &kBaseFirearm}}},
          .physicMaterials = AllMaterials(),
          .muzzleFlashEffects = MuzzleFlashEffects(),
          .shellEffects = ShellEffects(),
          .defaultIconSprite = LoadSprite("menu/mod_icon")};
}

}  // namespace kavit
