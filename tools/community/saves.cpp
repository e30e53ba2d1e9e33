/*
 * Lays out the ready-made scenes, one function to each, by placing things and joining them. The
 * builders keep no state of their own: they work on the current scene and the game's singletons,
 * so a game with an empty map has to be running when one is called. The list hands out the
 * functions without calling them. Positions are centres, and many follow from the sizes of the
 * things underneath, so moving one usually means moving what rests on it.
 */
#include "community/items.h"
#include "content/things/breakables/breakables.h"
#include "content/things/explosives/explosives.h"
#include "content/things/machines/simple_machines.h"
#include "content/things/people/figures.h"
#include "content/things/plain_things.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "input/joints/constraint_controller.h"

// Places are in pixels, since the things are known by the sizes of their pictures.

namespace kavit {
namespace {

constexpr float kBeamLength = 130, kBeamThickness = 14;
// From the soles to the point by which a person is placed: on a floor whose top is at 14, with a
// pixel to spare, that is 14 + 1 + 54 = 69.
constexpr float kHipHeight = 54;

Object& Put(const Template& thing, Vec2 place, float angle = 0) {
  Object& made = Instantiate(thing, {.position = place * 1_px, .angle = angle});
  ResizePropertiesColliders(made);
  ObjectCatalogue::Instance().Mark(made);
  return made;
}

void Join(const JointOrder& order) { GlobalSetting::Instance().defaultConstraintController->AddConstraint(order); }

// A weld without a second object holds the thing to the world itself.
Object& Fixed(Object& thing) {
  Join({JointKind::Weld, thing});
  return thing;
}

// Returns the thing and not the base, so that a call can be nested in the order for a wire.
Object& WeldedTo(Object& base, Object& thing) {
  Join({JointKind::Weld, thing, &base});
  return thing;
}

/// A floor of beams that stays wherever the save is dropped. Its top is at `kBeamThickness`.
void Stage(int beams) {
  // Three beams have their centres at 65, 195 and 325, and so cover 0 to 390 without a gap.
  for (int i = 0; i < beams; ++i) Fixed(Put(kSteelBeam, {(float(i) + 0.5f) * kBeamLength, kBeamThickness / 2}));
}

/// `count` of a thing that is `height` high, on top of each other. Returns the top.
float Pile(const Template& thing, Vec2 foot, float height, int count) {
  // Half a pixel is left below each thing, so that neighbours do not start out overlapping. Four
  // crates 32 high on a floor at 14 have their centres at 30.25, 62.75, 95.25 and 127.75, and the
  // top returned is 144.
  for (int i = 0; i < count; ++i) Put(thing, {foot.x, foot.y + (float(i) + 0.5f) * (height + 0.5f)});
  return foot.y + float(count) * (height + 0.5f);
}

void WreckingBall() {
  Stage(3);
  // Upright, these span 14 to 144 and 144 to 274, right up to the underside of the beams at 281.
  for (const float y : {79.f, 209.f}) Fixed(Put(kSteelBeam, {383, y}, 90));
  Fixed(Put(kSteelBeam, {325, 281}));
  Object& jib = Fixed(Put(kSteelBeam, {195, 281}));
  Object& ball = Put(kWeight, {-80, 290}, -90);
  // The rope runs almost level from the ball, near x = -66, to the jib at 195 - 60 = 135. The ball
  // therefore starts high on its arc and falls towards the crates.
  Join({JointKind::Rope, ball, &jib, {0, 14_px}, {-60_px, 0}});
  for (const float x : {185.f, 251.f}) Pile(kCrate, {x, kBeamThickness}, 32, 4);
  Put(kPlank, {218, 148});
  Put(kHuman, {218, 153 + kHipHeight});
  Pile(kCardboardBox, {320, kBeamThickness}, 26, 4);
}

void DominoRun() {
  constexpr int kDominoes = 6;
  Stage(4);
  // Leans to the right, against the row, and so starts the run. It counts as one of the six, which
  // is why the loop begins at 1.
  Put(kPlank, {26, 66}, 76);
  for (int i = 1; i < kDominoes; ++i) Put(kPlank, {14 + 58 * float(i), 64.5f}, 90);
  Put(kLandMine, {385, 18.5f});
  Put(kFuelBarrel, {432, 36.5f});
  Put(kWatermelon, {432, 68});
  Put(kHuman, {485, kBeamThickness + 1 + kHipHeight});
}

void Buggy() {
  // Nothing is fixed to the world here, or the buggy could not drive off.
  Object& chassis = Put(kSteelBeam, {65, 48});
  Object& ignition = WeldedTo(chassis, Put(kSwitch, {100, 65}));
  for (const float x : {14.f, 116.f}) Join({JointKind::Wire, ignition, &WeldedTo(chassis, Put(kMotorWheel, {x, 18}))});
  WeldedTo(chassis, Put(kChair, {52, 80}));
  WeldedTo(chassis, Put(kTeddyBear, {56, 94}));
}

void PowderFort() {
  Stage(2);
  for (const float x : {30.f, 230.f}) {
    const float top = Pile(kConcreteBlock, {x, kBeamThickness}, 28, 6);
    for (const float side : {-17.f, 17.f}) Pile(kBrick, {x + side, top}, 9, 2);
  }
  for (const float x : {76.f, 184.f}) Pile(kCrate, {x, kBeamThickness}, 32, 3);
  for (const float x : {113.f, 147.f}) Pile(kFuelBarrel, {x, kBeamThickness}, 44, 2);
  // Spans 112 to 126. It rests on the crates, which end at 14 + 3 * 32.5 = 111.5, and clears the
  // barrels, which end at 103.
  Put(kSteelBeam, {130, 119});
  for (const float x : {100.f, 160.f}) Put(kHuman, {x, 127 + kHipHeight});
}

void RocketCart() {
  Object& runner = Put(kSteelBeam, {65, 24});
  // Pinned and not welded, so that the tyres can turn.
  for (const float x : {10.f, 120.f}) Join({JointKind::Pin, Put(kTyre, {x, 18}), &runner});
  Object& ignition = WeldedTo(runner, Put(kSwitch, {88, 41}));
  for (const float y : {22.f, 42.f})
    Join({JointKind::Wire, ignition, &WeldedTo(runner, Put(kThruster, {-28, y}, -90))});
  WeldedTo(runner, Put(kChair, {52, 56}));
  WeldedTo(runner, Put(kImpactCharge, {152, 24}));
}

}  // namespace

// clang-format off
std::vector<ShippedSave> ShippedSaves() {
  // The descriptions count what the builders place, such as six planks or four barrels, so the two
  // have to change together.
  return {
      {{"Wrecking ball", {"A crane, a tower of crates and one optimist.", "Swings as soon as it is dropped."}}, WreckingBall},
      {{"Motor buggy", {"Two motor wheels, wired to one switch.", "Activate the switch to drive. Bear included."}}, Buggy},
      {{"Domino run", {"Six planks, a mine and a barrel of fuel.", "Try it in slow motion."}, true}, DominoRun},
      {{"Powder fort", {"Two towers, two guards and four barrels of fuel.", "Bring your own siege."}}, PowderFort},
      {{"Rocket cart", {"Twin thrusters behind, an impact charge in front.", "Activate the switch. There is no brake."}, true}, RocketCart},
  };
}
// clang-format on

}  // namespace kavit
