/*
 * Defines the ready-made figures. Each template passes its sheets, colours, eyes and sounds to
 * `BuildFigure`, some through `Fruit`, which fills in what the large-headed ones share. Extras
 * such as the pumpkin's lamp are added afterwards, because they go on parts that must already
 * exist.
 */
#include "content/things/people/figures.h"

#include "content/effects/gore.h"
#include "content/things/lights/light_kit.h"
#include "content/things/people/figure.h"
#include "people/human_controller.h"
#include "people/person_parts.h"
#include "people/pixel.h"
#include "props/lights/lamps.h"

namespace kavit {
namespace {

// The head is 20 pixels wide instead of 16, so the sheets need a wider first cell and the head's
// circle has a radius of 9 instead of 7. Unless others are given, the eyes are a block of 2 by 2
// pixels.
Object& Fruit(Scene& scene, std::string sheets, uint32_t juice, uint32_t eyelid,
              std::vector<Vec2> eyes = {{14, 12}, {14, 13}, {15, 12}, {15, 13}}) {
  return BuildFigure(scene, {.sheets = std::move(sheets),
                             .headPicture = {20, 24},
                             .blood = Color::Hex(juice),
                             .eyelid = Color::Hex(eyelid),
                             .eyes = std::move(eyes),
                             .breakSound = "people/crunch"});
}

}  // namespace

// clang-format off
const Template kHuman{"Human", [](Scene& scene) -> Object& {
  Object& human = BuildFigure(scene, {
      .sheets = "people/human", .blood = Color::Hex(0xa31c28),
      .eyelid = Color::Hex(0xc48a68), .eyes = {{12, 11}, {12, 12}},
  });
  // The head's `Pixel` is there only once the figure is built.
  PartOf(human, kHead).Require<Pixel>().foolSprite = LoadSprite("people/human/fool_head");
  return human;
}};

const Template kRobot{"Robot", [](Scene& scene) -> Object& {
  return BuildFigure(scene, {
      .sheets = "people/robot", .blood = Color::Hex(0x2a86d8),
      .eyelid = Color::Hex(0x49a0e0), .eyes = {{12, 12}, {12, 13}},
      .breakSound = "people/metal_break", .splatSound = "people/metal_break",
  });
}};

const Template kPumpkinHead{"Pumpkin head", [](Scene& scene) -> Object& {
  Object& figure = Fruit(scene, "people/pumpkin", 0xe8861c, 0x6b2c0c, {{10, 13}, {16, 13}});
  auto& face = PartOf(figure, kHead).Add<PumpkinLight>();
  // `AddFlesh` has already put the controller on this same object.
  face.humanController = face.Get<HumanController>();
  // The lamp takes the head's own sorting order, so the two stay together if the table changes.
  AddLamp(face, {.glow = "lights/pumpkin_glow", .color = Color::Hex(0xffe060), .reach = 1.5f, .intensity = 0.3f,
                 .halo = 0.3f, .order = kAnatomy[kHead].sortingOrder});
  return figure;
}};

const Template kCornFigure{"Corn figure", [](Scene& scene) -> Object& {
  Object& corn = Fruit(scene, "people/corn", 0xf4d460, 0xe0a030, {{13, 13}, {13, 14}, {14, 13}, {14, 14}});
  // Goes on each part, the head included, and not on the root.
  for (const HumanController* part : corn.Require<HumanSaveLinks>().humanControllers)
    part->Owner().Add<PopcornHuman>().cornEffect = &kPopcorn;
  return corn;
}};

const Template kMelonKavit{"Melon Kavit", [](Scene& scene) -> Object& {
  return Fruit(scene, "people/melon", 0xf04860, 0x3a6b35);
}};

const Template kOrangeKavit{"Orange Kavit", [](Scene& scene) -> Object& {
  return Fruit(scene, "people/orange", 0xffa820, 0xd0701e);
}};

const Template kAppleKavit{"Apple Kavit", [](Scene& scene) -> Object& {
  return Fruit(scene, "people/apple", 0xe6d27a, 0xa32430);
}};
// clang-format on

}  // namespace kavit
