/*
 * Defines things that break and, above them, what they break into. Each breakable thing is made
 * solid first and then handed to MakeBreakable with its fragment template, its limits on health
 * and speed, and its sound. Fragments are cut from a picture when their template runs, except for
 * those of the paint can, which comes apart into two whole parts. The fragment templates stay
 * private here, while the things themselves are declared in the header.
 */
#include "content/things/breakables/breakables.h"

#include "content/things/breakables/breakable_kit.h"
#include "props/breakable/breakable.h"
#include "props/water/tea.h"

namespace kavit {
namespace {

constexpr Color kTornWood = Color::Hex(0x6b4226);
// Used both for the stain and for the tea in the cup, so that the two match.
constexpr Color kTea = Color::Hex(0x9c5a1e, 0.5f);

// clang-format off
const Template kCrateBoards{"Crate boards", [](Scene& scene) -> Object& {
  // One column and five rows give up to five boards as wide as the crate. Splinter shifts each row
  // of pixels by up to 7 to either side, which roughens the cracks.
  return CutIntoFragments(scene, {
      .sprite = "things/crate", .material = material::kWood, .pieces = {1, 5}, .splinter = 7, .edge = kTornWood, .name = "Board",
  });
}};

const Template kCrateChunks{"Crate chunks", [](Scene& scene) -> Object& {
  // The same picture in a coarser grid of two by three, so up to six blocks in place of long
  // boards.
  return CutIntoFragments(scene, {
      .sprite = "things/crate", .material = material::kWood, .pieces = {2, 3}, .splinter = 2, .edge = kTornWood, .name = "Board",
  });
}};

const Template kPlankEnds{"Plank ends", [](Scene& scene) -> Object& {
  // Three columns in one row make the cracks run across the plank, and the shift of up to 4 pixels
  // per row makes the broken ends jagged.
  return CutIntoFragments(scene, {
      .sprite = "things/plank", .material = material::kWood, .pieces = {3, 1}, .splinter = 4, .name = "Board",
  });
}};

const Template kPaneShards{"Pane shards", [](Scene& scene) -> Object& {
  return CutIntoFragments(scene, {
      .sprite = "things/glass_pane", .material = material::kGlass, .pieces = {2, 4}, .edge = Color::Hex(0x49a0e0, 0.7f),
      .name = "Shard",
  });
}};

const Template kPlateShards{"Plate shards", [](Scene& scene) -> Object& {
  return CutIntoFragments(scene, {.sprite = "things/plate", .material = material::kDishes, .pieces = {4, 1}, .name = "Shard"});
}};

const Template kBottleShards{"Bottle shards", [](Scene& scene) -> Object& {
  return CutIntoFragments(scene, {.sprite = "breakables/bottle", .material = material::kGlass, .pieces = {2, 3}, .name = "Shard"});
}};

const Template kCupShards{"Cup shards", [](Scene& scene) -> Object& {
  return CutIntoFragments(scene, {.sprite = "breakables/cup", .material = material::kDishes, .pieces = {2, 2}, .name = "Shard"});
}};

const Template kMelonChunks{"Melon chunks", [](Scene& scene) -> Object& {
  // Cut from the picture of the inside, not from the one that the whole melon wears, so the chunks
  // show what was hidden until then.
  return CutIntoFragments(scene, {
      .sprite = "breakables/watermelon_inside", .material = material::kFruit, .pieces = {3, 2}, .splinter = 0.7f, .name = "Melon chunk",
  });
}};

const Template kCanAndLid{"Can and lid", [](Scene& scene) -> Object& {
  Object& set = scene.Create();
  // This template is defined further down. That works because the lambda runs only when a can
  // breaks or is otherwise built, not while the globals are being set up.
  Instantiate(kEmptyPaintCan, {.parent = &set}).SetLocalPosition({0, -1_px});
  // The lid is made by hand, so it needs the gib tag that cut fragments get in AddFragment. It
  // sits 9 pixels above the can's origin: 8 up against 1 down.
  SolidPart(set, "Lid", {0, 8_px}, {.sprite = "breakables/paint_can_lid", .shape = Shape::Box, .tag = tag::kGib});
  return set;
}};

}  // namespace

const Template kCrate{"Crate", [](Scene& scene) -> Object& {
  Object& crate = SolidThing(scene, {.sprite = "things/crate", .material = material::kWood, .shape = Shape::Box});
  // The boards go in through MakeBreakable and the chunks are appended, so the crate has two sets
  // of fragments. By the scale given for breakSpeed, where 14 is a fall of 10 units and speed
  // grows with the square root of height, 24 is a fall of about 29.
  MakeBreakable(crate, kCrateBoards, {.health = 380, .breakSpeed = 24, .sound = "breaking/wood", .effect = &kSplinters})
      .gibsContainers.push_back(&kCrateChunks);
  crate.Add<Box>();
  return crate;
}};

const Template kPlank{"Plank", [](Scene& scene) -> Object& {
  Object& plank = SolidThing(scene, {
      .sprite = "things/plank", .material = material::kWood, .shape = Shape::Box, .grip = Vec2(-40_px, 0),
  });
  MakeBreakable(plank, kPlankEnds, {.health = 380, .breakSpeed = 28, .sound = "breaking/wood", .effect = &kSplinters});
  return plank;
}};

const Template kGlassPane{"Glass pane", [](Scene& scene) -> Object& {
  Object& pane = SolidThing(scene, {.sprite = "things/glass_pane", .material = material::kGlass, .shape = Shape::Box});
  // On the same scale 7.5 is a fall of just under 3 units, so a pane hardly survives a drop that a
  // crate would not notice.
  MakeBreakable(pane, kPaneShards, {.health = 10, .breakSpeed = 7.5f, .sound = "breaking/glass", .effect = &kGlints});
  return pane;
}};

const Template kPlate{"Plate", [](Scene& scene) -> Object& {
  Object& plate = SolidThing(scene, {.sprite = "things/plate", .material = material::kDishes, .grip = Vec2(-10_px, 2_px)});
  MakeBreakable(plate, kPlateShards, {.health = 5, .breakSpeed = 7, .sound = "breaking/china"});
  return plate;
}};

const Template kBottle{"Bottle", [](Scene& scene) -> Object& {
  Object& bottle = SolidThing(scene, {
      .sprite = "breakables/bottle", .material = material::kGlass, .grip = Vec2(0, 8_px), .floats = true,
  });
  MakeBreakable(bottle, kBottleShards, {.health = 8, .breakSpeed = 8, .sound = "breaking/glass", .effect = &kGlints});
  return bottle;
}};

const Template kWatermelon{"Watermelon", [](Scene& scene) -> Object& {
  Object& melon = SolidThing(scene, {
      .sprite = "breakables/watermelon", .material = material::kFruit, .shape = Shape::Capsule, .grip = Vec2(-9_px, 0),
  });
  // Giving contents is what makes the melon stain its surroundings; kSpill is only the effect that
  // is shown.
  MakeBreakable(melon, kMelonChunks, {
      .health = 20, .breakSpeed = 9, .sound = "breaking/melon", .effect = &kSpill, .contents = Color::Hex(0xe0483e, 0.5f),
  });
  return melon;
}};

const Template kPaintCan{"Paint can", [](Scene& scene) -> Object& {
  Object& can = SolidThing(scene, {.sprite = "breakables/paint_can", .shape = Shape::Box, .grip = Vec2(0, 7_px)});
  // MakeBreakable returns the component, which allows savableGibs to be set in the same statement.
  // The other things here leave that flag at its default.
  MakeBreakable(can, kCanAndLid, {
      .health = 20, .breakSpeed = 9, .sound = "breaking/can", .effect = &kSpill, .contents = Color::Hex(0x9a3fd0, 0.7f),
  }).savableGibs = true;
  return can;
}};

// Both a thing in its own right and the larger part of a broken paint can. It gets no Breakable,
// so the chain of breaking ends with it.
const Template kEmptyPaintCan{"Empty paint can", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "breakables/paint_can_empty", .grip = Vec2(0)});
}};

const Template kCupOfTea{"Cup of tea", [](Scene& scene) -> Object& {
  Object& cup = SolidThing(scene, {.sprite = "breakables/cup_of_tea", .material = material::kDishes, .grip = Vec2(-5_px, 0)});
  // The cup wears a picture with tea in it, but its shards are cut from the picture of a cup
  // without it; the tea leaves as the spill.
  MakeBreakable(cup, kCupShards, {.health = 5, .breakSpeed = 7, .sound = "breaking/china", .effect = &kSpill, .contents = kTea});
  cup.Add<Tea>().teaColor = kTea;
  return cup;
}};
// clang-format on

}  // namespace kavit
