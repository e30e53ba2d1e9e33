/*
 * Lists the materials and loads the sounds that go with them. Materials are passed on by address,
 * which works because they are inline constants with one address in the whole program.
 */
#include "content/things/materials.h"

#include "core/sound/sound_controller.h"

namespace kavit {
namespace {

// The first name serves twice, as the pack's own name and as its folder of impacts. "machine",
// "metal", "metal" loads impacts/machine, bullet_hits/metal and scrapes/metal.
SoundPack Pack(const std::string& impact, const std::string& bulletHit, const std::string& scrape) {
  return {impact, LoadTakes("impacts/" + impact), LoadTakes("bullet_hits/" + bulletHit),
          LoadTakes("scrapes/" + scrape)};
}

}  // namespace

// Ground, snow and water are left out.
std::vector<const PhysicsMaterial*> AllMaterials() {
  using namespace material;
  return {&kWood,  &kHardwood, &kMetal,  &kPolishedMetal, &kConcrete, &kRubber, &kBouncyRubber,
          &kGlass, &kMirror,   &kDishes, &kPaper,         &kCloth,    &kArmour, &kToughPlastic,
          &kPlush, &kFlesh,    &kFruit,  &kGunBody,       &kBatWood};
}

MaterialReflectionSO ReflectiveMaterials() {
  return {{{&material::kMirror, 1}, {&material::kPolishedMetal, 0.6f}, {&material::kGlass, 0.25f}}};
}

void AddSoundBank(Object& camera) {
  auto& bank = camera.Add<SoundController>();
  // The position is the key: a material's second letter counts from A, so "hG Metal" takes entry
  // 6, the metal pack. An insertion in the middle would shift the sounds of all later letters.
  bank.pack = {
      Pack("wood", "wood", "wood"),       // A
      Pack("machine", "metal", "metal"),  // B
      Pack("gun", "metal", "metal"),      // C
      Pack("blade", "metal", "metal"),    // D
      Pack("glass", "glass", "glass"),    // E
      Pack("dishes", "glass", "glass"),   // F
      Pack("metal", "metal", "metal"),    // G
      Pack("stone", "stone", "stone"),    // H
      Pack("rubber", "soft", "rubber"),   // I
      Pack("paper", "soft", "soft"),      // J
      Pack("cloth", "soft", "soft"),      // K
      Pack("plush", "soft", "soft"),      // L
      Pack("flesh", "flesh", "soft"),     // M
      Pack("fruit", "flesh", "soft"),     // N
      Pack("toy", "wood", "wood"),        // O
      Pack("water", "soft", "soft"),      // P
      Pack("bat", "wood", "wood"),        // Q
  };
  bank.fastBurn = LoadTakes("fire/sizzle");
  bank.stabPack = LoadTakes("melee/stab");
}

}  // namespace kavit
