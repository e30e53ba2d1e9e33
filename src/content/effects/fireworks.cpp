/*
 * Builds firework bursts from a blast flash and one or more sets of stars. Each call of AddStars
 * hangs two children on the burst, the stars and the crackle that their deaths set off. The ring
 * and the willow pass their colours in, while the peony keeps its stars white and leaves the
 * colour to a choice of materials.
 */
#include "content/effects/fireworks.h"

#include "content/effects/blast_layers.h"
#include "props/effects/particle_helpers.h"

namespace kavit {
namespace {

constexpr Color kGold = Color::Hex(0xffc845);

/// Stars that streak outwards, hang, and each end in a crackle.
ParticleSystem& AddStars(Object& burst, Color color, float count, Spread speed) {
  ParticleSystem& stars =
      AddParticles(burst.AddChild("Stars"),
                   {.burst = count,
                    .lifetime = {1, 1.5f},
                    .speed = speed,
                    .size = {0.06f, 0.085f},
                    .gravity = 0.18f,
                    .drag = 2.8f,
                    .colorOverLife = {{0, kWhite}, {0.12f, color}, {0.8f, color}, {1, color.WithAlpha(0.4f)}},
                    .alongVelocity = true,
                    .stretch = 0.2f},
                   Shine::Glowing);
  // The crackle must not play by itself, since it is there to emit where a star dies. With a burst
  // of 3, a set of 110 stars ends in about 330 bits.
  stars.onDeath = AddParticles(burst.AddChild("Crackle"),
                               {.playOnEnable = false,
                                .burst = 3,
                                .lifetime = {0.15f, 0.45f},
                                .speed = {0.3f, 1.2f},
                                .size = {0.03f, 0.06f},
                                .color = kWhite,
                                .otherColor = kGold},
                               Shine::Glowing);
  return stars;
}

/// For stars that are white themselves.
std::vector<MaterialPtr> StarColors(std::initializer_list<uint32_t> colors) {
  std::vector<MaterialPtr> looks;
  for (const uint32_t rgb : colors)
    looks.push_back(MakeMaterial({.color = Color::Hex(rgb), .lit = false, .emission = 1}));
  return looks;
}

}  // namespace

// clang-format off
const Template kPeony{"Peony", [](Scene& scene) -> Object& {
  Object& burst = BlastFlash(scene, 1);
  // Each set of stars has its own list of looks, so the outer and the inner stars are coloured
  // apart.
  burst.Add<ParticleRandomizer>().particles = {
      {AddStars(burst, kWhite, 110, {8, 14}), StarColors({0xff2a3c, 0x2ad040, 0xc040f0})},
      {AddStars(burst, kWhite, 40, {2, 6}), StarColors({0xffb020, 0x20b0ff})},
  };
  return burst;
}};

const Template kBlueRing{"Blue ring", [](Scene& scene) -> Object& {
  constexpr Color kBlue = Color::Hex(0x2060ff);
  Object& burst = BlastFlash(scene, 1, kBlue);
  // One speed for all the stars, and not a range, keeps them at much the same distance, which
  // draws a ring. The slower set makes a smaller ring inside it.
  AddStars(burst, kBlue, 110, 14);
  AddStars(burst, Color::Hex(0xff40b0), 60, 7.5f);
  return burst;
}};

const Template kGoldenWillow{"Golden willow", [](Scene& scene) -> Object& {
  Object& burst = BlastFlash(scene, 1);
  // Living longer and falling at more than twice the usual gravity, these stars droop into
  // branches.
  ParticleSettings& branches = AddStars(burst, Color::Hex(0xff9420), 140, {3, 13}).ChangeSettings();
  branches.lifetime = {1.8f, 2.8f};
  branches.gravity = 0.4f;
  branches.stretch = 0.35f;
  return burst;
}};
// clang-format on

}  // namespace kavit
