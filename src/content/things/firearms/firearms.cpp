#include "content/things/firearms/firearms.h"

#include "content/things/firearms/firearm_kit.h"
#include "engine/animation/animation_clip.h"

namespace kavit {

// clang-format off
const Template kPistol{"Pistol", [](Scene& scene) -> Object& {
  Object& pistol = Firearm(scene, {
      .sprite = "firearms/pistol", .sound = "shots/pistol",
      .muzzle = {9_px, 3.5_px}, .grip = Vec2(-5_px, -2_px), .shellPort = Vec2(0, 7_px),
      .damage = 180, .penetration = 30, .spread = 0.8f, .shootingDelay = 0.28f, .recoil = -70,
      .material = material::kMetal,
  });
  AddShootClip(pistol, 0.14f).LocalX(AddMovingPart(pistol, "firearms/pistol_slide"), {{0, 0}, {0.03f, -4_px}, {0.14f, 0}});
  return pistol;
}};
// clang-format on

}  // namespace kavit
