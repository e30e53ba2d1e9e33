/*
 * Builds three lights that each hold their own lamp. In each template the solid thing comes first,
 * then its light behaviour, then `AddLamp` to fill that behaviour with a glow, a halo and a light.
 * On top of this the street lamp senses water at its head, the torch narrows its light to a cone,
 * and the bulb can break.
 */
#include "props/lights/lamps.h"

#include "content/things/breakables/breakable_kit.h"
#include "content/things/lights/light_kit.h"
#include "content/things/lights/lights.h"
#include "content/things/thing_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/light_2d.h"
#include "props/observers.h"

namespace kavit {

// clang-format off
const Template kStreetLamp{"Street lamp", [](Scene& scene) -> Object& {
  // Shared by the light and the water zone, so that the two stay together.
  constexpr Vec2 kLantern{18_px, 56_px};
  Object& post = SolidThing(scene, {.sprite = "lights/street_lamp", .extraMass = 10, .activatable = true, .burns = false});
  auto& lamp = post.Add<StreetLight>();
  // Far down and on the side away from the lantern, so the overhanging head does not topple the
  // post.
  lamp.centerOfMass = {-14_px, -72_px};
  AddLamp(lamp, {.glow = "lights/street_lamp_glow", .at = kLantern, .color = Color::Hex(0xffb04c), .reach = 6, .intensity = 1.1f, .halo = 1.8f});

  Object& head = AddForceZone(post, "Head", kLantern);
  head.Add<CircleCollider>(7_px).SetTrigger(true);
  lamp.lampWaterListener = head.Add<WaterListener>();
  return post;
}};

const Template kTorch{"Torch", [](Scene& scene) -> Object& {
  Object& torch = SolidThing(scene, {.sprite = "lights/torch", .material = material::kToughPlastic, .shape = Shape::Box,
                                     .grip = Vec2(-4_px, 0), .activatable = true});
  auto& lamp = torch.Add<FlashLight>();
  AddLamp(lamp, {.glow = "lights/torch_glow", .at = {10_px, 0}, .color = Color::Hex(0xe4f0ff), .reach = 9, .intensity = 0.9f, .halo = 0.6f});
  // `AddLamp` makes the light, so it can be shaped only afterwards. Its reach of 9 still holds:
  // the cone changes the spread, with full light inside the inner angle and a fade out to the
  // outer one.
  lamp.mainLight->kind = LightKind::Spot;
  lamp.mainLight->innerAngle = 16;
  lamp.mainLight->outerAngle = 44;
  return torch;
}};

const Template kLightBulb{"Light bulb", [](Scene& scene) -> Object& {
  Object& bulb = SolidThing(scene, {.sprite = "lights/bulb", .material = material::kGlass, .shape = Shape::None,
                                    .extraMass = 0.2f, .grip = Vec2(0, -6_px), .activatable = true, .burns = false});
  MakeBreakableInPlace(bulb, "lights/bulb_broken", material::kGlass, {.health = 5, .breakSpeed = 11, .sound = "breaking/glass"});
  // The light sits 3 px above the bulb's origin and the grip 6 px below it, so a hand does not
  // cover what shines.
  AddLamp(bulb.Add<EdisonLampLight>(), {.glow = "lights/bulb_glow", .at = {0, 3_px}, .color = Color::Hex(0xffd488), .reach = 3.2f, .intensity = 0.7f, .halo = 0.9f});
  return bulb;
}};
// clang-format on

}  // namespace kavit
