/*
 * Builds a cake that gives off light and a paper donkey wrapped in strips, both on top of
 * SolidThing.
 */
#include "content/things/props/party.h"

#include <fmt/format.h>

#include "content/effects/effect_kit.h"
#include "content/things/thing_kit.h"
#include "core/secrets/puzzle_props.h"
#include "engine/render/light_2d.h"

namespace kavit {

// clang-format off
const Template kCake{"Cake", [](Scene& scene) -> Object& {
  Object& cake = SolidThing(scene, {.sprite = "secrets/cake", .material = material::kFruit, .grip = Vec2(0, -12_px)});
  auto& glow = cake.AddChild("Candlelight", {0, 13_px}).Add<Light2D>();
  glow.color = Color::Hex(0xffc845);
  glow.intensity = 0.8f;
  glow.outerRadius = 2;
  return cake;
}};

const Template kPinata{"Pinata", [](Scene& scene) -> Object& {
  // Must match the numbered pictures: 6 loads pinata_strip_0 to pinata_strip_5.
  constexpr int kStrips = 6;
  Object& donkey = SolidThing(scene, {.sprite = "secrets/pinata", .material = material::kPaper, .extraMass = 1});
  auto& egg = donkey.Add<ShakeEasterEgg>();
  // One parent for all the strips, so the component is handed the paper as a single object. The
  // strips have order 1 and cover the donkey at order 0.
  egg.container = donkey.AddChild("Paper");
  egg.breakSound = AddSound(donkey.AddChild("Pop"), "secrets/pinata");
  for (int strip = 0; strip < kStrips; ++strip)
    AddSprite(egg.container->AddChild("Strip"), fmt::format("secrets/pinata_strip_{}", strip), 1);
  return donkey;
}};
// clang-format on

}  // namespace kavit
