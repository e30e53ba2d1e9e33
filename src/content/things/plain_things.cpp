/*
 * Defines twenty everyday things, eighteen of them by a single SolidThing call that differs only
 * in its options. An option left out takes its default: metal, a collider that follows the
 * outline, and no grip, so that a person cannot pick the thing up. The framed block and the
 * roly-poly go further and add parts or colliders to the object they get back.
 */
#include "content/things/plain_things.h"

#include "content/things/thing_kit.h"
#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "core/spawn/preview_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kavit {
namespace {

// Makes a plain coloured strip without a size or place of its own. ResizeFrames lays it out later,
// so a new strip has to be handed to that component.
Object& AddFrameStrip(Object& block, std::string name, Color color) {
  Object& strip = block.AddChild(std::move(name));
  // The strip and the block have the same sorting order, so this small step in depth is what puts
  // the strip in front.
  strip.SetLocalZ(-0.001f);
  auto& renderer = strip.Add<SpriteRenderer>();
  renderer.sprite = WhiteSprite();
  renderer.color = color;
  // AddSprite would add this too, but it loads a sprite by name, and the strip uses the built-in
  // white one.
  strip.Add<PreviewRenderer>(renderer);
  return strip;
}

}  // namespace

// clang-format off
const Template kWoodenWheel{"Wooden wheel", [](Scene& scene) -> Object& {
  // The circle shape brings more than a collider: MakeSolid also adds rolling drag and keeps the
  // proportions when the thing is resized.
  return SolidThing(scene, {.sprite = "things/wooden_wheel", .material = material::kWood, .shape = Shape::Circle});
}};

const Template kTable{"Table", [](Scene& scene) -> Object& {
  // With the default outline, gaps in the silhouette stay open, such as the space between the
  // legs. A box would fill them.
  return SolidThing(scene, {.sprite = "things/table", .material = material::kHardwood});
}};

const Template kChair{"Chair", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/chair", .material = material::kWood, .grip = Vec2(-10_px, 14_px)});
}};

const Template kMetalCube{"Metal cube", [](Scene& scene) -> Object& {
  // A box is fitted to the opaque pixels, so an empty margin around the picture does not count.
  return SolidThing(scene, {.sprite = "things/metal_cube", .material = material::kMetal, .shape = Shape::Box});
}};

const Template kSteelBeam{"Steel beam", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/steel_beam", .material = material::kMetal, .shape = Shape::Box});
}};

const Template kMetalPlate{"Metal plate", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/metal_plate", .material = material::kMetal, .shape = Shape::Box});
}};

const Template kMetalBall{"Metal ball", [](Scene& scene) -> Object& {
  // A grip of zero is still a grip: it lets a hand hold the ball at its middle, whereas leaving it
  // out would make the ball impossible to pick up.
  return SolidThing(scene, {
      .sprite = "things/metal_ball", .material = material::kPolishedMetal, .shape = Shape::Circle, .grip = Vec2(0),
  });
}};

const Template kWeight{"Weight", [](Scene& scene) -> Object& {
  // The 100 is added to the mass that follows from area and density, so it makes the weight far
  // heavier than its size suggests.
  return SolidThing(scene, {.sprite = "things/weight", .material = material::kMetal, .extraMass = 100});
}};

const Template kBarrel{"Barrel", [](Scene& scene) -> Object& {
  // Seen as a box, the barrel slides or topples but does not roll.
  return SolidThing(scene, {.sprite = "things/barrel", .material = material::kMetal, .shape = Shape::Box});
}};

const Template kConcreteBlock{"Concrete block", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/concrete_block", .material = material::kConcrete, .shape = Shape::Box});
}};

const Template kBrick{"Brick", [](Scene& scene) -> Object& {
  return SolidThing(scene, {
      .sprite = "things/brick", .material = material::kConcrete, .shape = Shape::Box, .grip = Vec2(0),
  });
}};

const Template kRubberBall{"Rubber ball", [](Scene& scene) -> Object& {
  return SolidThing(scene, {
      .sprite = "things/rubber_ball", .material = material::kBouncyRubber, .shape = Shape::Circle, .grip = Vec2(0),
  });
}};

const Template kTyre{"Tyre", [](Scene& scene) -> Object& {
  // A circle collider is a filled disc, so nothing passes through the middle of the tyre, whatever
  // the picture shows.
  return SolidThing(scene, {.sprite = "things/tyre", .material = material::kRubber, .shape = Shape::Circle});
}};

const Template kMirror{"Mirror", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/mirror", .material = material::kMirror, .shape = Shape::Box});
}};

const Template kBook{"Book", [](Scene& scene) -> Object& {
  return SolidThing(scene, {
      .sprite = "things/book", .material = material::kPaper, .shape = Shape::Box, .grip = Vec2(-4_px, 0),
  });
}};

const Template kCardboardBox{"Cardboard box", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/cardboard_box", .material = material::kPaper, .shape = Shape::Box});
}};

const Template kPillow{"Pillow", [](Scene& scene) -> Object& {
  // The capsule lies along the longer side of the visible picture, and the hand holds the pillow
  // 12 pixels left of the middle.
  return SolidThing(scene, {
      .sprite = "things/pillow", .material = material::kCloth, .shape = Shape::Capsule, .grip = Vec2(-12_px, 0),
  });
}};

const Template kTeddyBear{"Teddy bear", [](Scene& scene) -> Object& {
  return SolidThing(scene, {.sprite = "things/teddy_bear", .material = material::kPlush, .grip = Vec2(-8_px, -3_px)});
}};

// Made to be resized: its pattern repeats, and its frame stays one pixel wide.
const Template kFramedBlock{"Framed block", [](Scene& scene) -> Object& {
  Object& block = SolidThing(scene, {.sprite = "things/framed_block", .material = material::kConcrete, .shape = Shape::Box});
  block.Require<Properties>().resizable = true;
  // Lighter strips at the top and left and darker ones at the right and bottom make the block look
  // raised, as if lit from the upper left.
  constexpr Color kLit = Color::Hex(0x2a5caa), kShaded = Color::Hex(0x1c2f5c);
  auto& frames = block.Add<ResizeFrames>();
  frames.top = AddFrameStrip(block, "Top", kLit);
  frames.left = AddFrameStrip(block, "Left", kLit);
  frames.right = AddFrameStrip(block, "Right", kShaded);
  frames.bottom = AddFrameStrip(block, "Bottom", kShaded);
  // Has to come after all four strips are assigned, since it lays them out. It gives them their
  // first fit before any resizing.
  frames.Resize();
  return block;
}};

// Its weight lies below the middle of its round belly, so it always rights itself.
const Template kRolyPoly{"Roly-poly", [](Scene& scene) -> Object& {
  // No shape is fitted here, because one circle or outline would not do: the toy gets two circles
  // below.
  Object& toy = SolidThing(scene, {.sprite = "things/roly_poly", .material = material::kToughPlastic, .shape = Shape::None});
  // The belly reaches from y = -19 to 7 pixels and the head below from 3 to 19, so they overlap by
  // 4 pixels and leave no gap.
  toy.Add<CircleCollider>(13_px, Vec2(0, -6_px)).SetMaterial(&material::kToughPlastic);
  toy.Add<CircleCollider>(8_px, Vec2(0, 11_px)).SetMaterial(&material::kToughPlastic);
  // This is 7 pixels below the belly's centre at -6. Leaning over lifts the weight, and gravity
  // then pulls it back down. Moving it above -6 would make the toy fall over instead.
  toy.Add<CustomMassCenter>().mass = {0, -13_px};
  // Lets the rocking die down. MakeSolid sets a rolling drag just for Shape::Circle, so this toy
  // has to set its own.
  toy.Require<Body>().SetAngularDrag(0.8f);
  return toy;
}};
// clang-format on

}  // namespace kavit
