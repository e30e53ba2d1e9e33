#include "content/things/explosives/explosives.h"

#include "content/effects/effect_kit.h"
#include "content/things/explosives/explosive_kit.h"
#include "content/things/thing_kit.h"

namespace kavit {

// clang-format off
const Template kGrenade{"Grenade", [](Scene& scene) -> Object& {
  Object& grenade = SolidThing(scene, {.sprite = "explosives/grenade", .grip = Vec2(0), .activatable = true});
  AddDetonator(grenade, kGrenadeBlast).detonateSound = AddSound(grenade, "explosives/pin");
  return grenade;
}};
// clang-format on

}  // namespace kavit
