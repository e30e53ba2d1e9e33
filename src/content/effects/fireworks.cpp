#include "content/effects/fireworks.h"

#include "content/effects/blast_layers.h"

namespace kavit {
namespace {

constexpr Color kGold = Color::Hex(0xffc845);

/// Stars that streak outwards, hang, and each end in a crackle.
ParticleSettings& AddStars(Object& burst, Color color, float count, Spread speed) {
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
  stars.onDeath = AddParticles(burst.AddChild("Crackle"),
                               {.playOnEnable = false,
                                .burst = 3,
                                .lifetime = {0.15f, 0.45f},
                                .speed = {0.3f, 1.2f},
                                .size = {0.03f, 0.06f},
                                .color = kWhite,
                                .otherColor = kGold},
                               Shine::Glowing);
  return stars.settings;
}

Object& Peony(Scene& scene, Color petals, Color heart) {
  Object& burst = BlastFlash(scene, 0.8f, petals);
  AddStars(burst, petals, 110, {8, 14});
  AddStars(burst, heart, 40, {2, 6});
  return burst;
}

}  // namespace

// clang-format off
const Template kRedPeony{"Red peony", [](Scene& scene) -> Object& { return Peony(scene, Color::Hex(0xff2a3c), kGold); }};

const Template kGreenPeony{"Green peony", [](Scene& scene) -> Object& {
  return Peony(scene, Color::Hex(0x2ad040), Color::Hex(0xc040f0));
}};

const Template kBlueRing{"Blue ring", [](Scene& scene) -> Object& {
  constexpr Color kBlue = Color::Hex(0x2060ff);
  Object& burst = BlastFlash(scene, 0.8f, kBlue);
  AddStars(burst, kBlue, 110, 14);
  AddStars(burst, Color::Hex(0xff40b0), 60, 7.5f);
  return burst;
}};

const Template kGoldenWillow{"Golden willow", [](Scene& scene) -> Object& {
  Object& burst = BlastFlash(scene, 0.8f);
  ParticleSettings& branches = AddStars(burst, Color::Hex(0xff9420), 140, {3, 13});
  branches.lifetime = {1.8f, 2.8f};
  branches.gravity = 0.4f;
  branches.stretch = 0.35f;
  return burst;
}};
// clang-format on

}  // namespace kavit
