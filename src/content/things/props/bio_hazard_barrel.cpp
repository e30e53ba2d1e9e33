/*
 * Builds a barrel that sounds an alarm, bursts and changes the scene. The hazard component holds
 * all the pieces: the looping alarm, the blast sound, the burst template and the scene change,
 * which sits on the same barrel.
 */
#include "content/things/props/bio_hazard_barrel.h"

#include "content/effects/blast_layers.h"
#include "content/things/thing_kit.h"
#include "props/bio_hazard.h"
#include "ui/menus/change_scene.h"

namespace kavit {
namespace {

constexpr Color kSlime = Color::Hex(0x7a45a0), kPaleSlime = Color::Hex(0xb884d8);

// clang-format off
const Template kSlimeBurst{"Slime burst", [](Scene& scene) -> Object& {
  Object& burst = BlastFlash(scene, 1.3f, kPaleSlime);
  // ChangeSettings returns a reference to the system's own settings, so the colours assigned below
  // reach the particles.
  ParticleSettings& gas = AddBlastSmoke(burst, {.count = 36, .speed = {1, 11}, .size = 1.5f, .seconds = 3, .rise = 0.6f}).ChangeSettings();
  ParticleSettings& drops = AddBlastDebris(burst, {.count = 90, .speed = {3, 13}, .size = 1.4f, .seconds = 3}).ChangeSettings();
  gas.color = drops.color = kSlime;
  gas.otherColor = drops.otherColor = kPaleSlime;
  AddShockRing(burst, 7);
  return burst;
}};

}  // namespace

const Template kBioHazardBarrel{"Bio-hazard barrel", [](Scene& scene) -> Object& {
  Object& barrel = SolidThing(scene, {.sprite = "props/bio_hazard_barrel", .shape = Shape::Box, .burns = false});
  auto& hazard = barrel.Add<BioHazard>();
  hazard.alarmSource = AddSound(barrel.AddChild("Alarm"), "props/alarm", {.loop = true});
  // Zero makes the alarm fully flat: equally loud wherever the barrel is.
  hazard.alarmSource->spatialBlend = 0;
  // Takes just the first recording, so at least one must exist.
  hazard.explosionSound = LoadTakes("explosives/fuel_blast").front();
  hazard.explosion = &kSlimeBurst;
  hazard.ending = barrel.Add<ChangeScene>();
  hazard.ending->sceneName = "MainMenu";
  hazard.ending->transitionTime = 9;
  return barrel;
}};
// clang-format on

}  // namespace kavit
