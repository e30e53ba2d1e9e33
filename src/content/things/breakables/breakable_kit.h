#pragma once

#include <string_view>

#include "content/effects/breaking.h"
#include "content/things/thing_kit.h"
#include "engine/math/color.h"

// What makes a thing break. Its fragments are a template of their own, usually cut from its picture:
//
//     const Template kVaseShards{"Shard", [](Scene& scene) -> Object& {
//       return CutIntoFragments(scene, {.sprite = "things/vase", .material = material::kDishes, .pieces = {2, 3}});
//     }};
//     MakeBreakable(vase, kVaseShards, {.health = 5, .breakSpeed = 6, .sound = "breaking/china"});

namespace kavit {

class Breakable;
class SpriteBreakable;

struct BreakOptions {
  float health;
  float breakSpeed;  ///< A fall of 2 units ends at about 6, and one of 10 at 14.
  std::string_view sound;
  const Template* effect = &kCrumbs;
  std::optional<Color> contents;  ///< What spills, and stains what is near.
};

/// It falls into the children of `fragments`.
Breakable& MakeBreakable(Object& thing, const Template& fragments, const BreakOptions& options);
/// It stays, and looks like `brokenSprite` from then on. The thing is made with `Shape::None`, and gets the outline of
/// each of its two pictures in turn.
SpriteBreakable& MakeBreakableInPlace(Object& thing, std::string_view brokenSprite, const PhysicsMaterial& material,
                                      const BreakOptions& options);

struct CutOptions {
  std::string_view sprite;
  const PhysicsMaterial& material;
  Vec2i pieces;               ///< Columns and rows; the cracks stray from that grid by chance.
  float splinter = 0;         ///< How far each row of pixels may tear along the grain, in pixels.
  std::optional<Color> edge;  ///< Of the pixels along a crack.
  std::string_view name = "Fragment";
};

/// A root whose children are loose things that together make up the picture. No two cuts are alike.
Object& CutIntoFragments(Scene& scene, const CutOptions& options);

}  // namespace kavit
