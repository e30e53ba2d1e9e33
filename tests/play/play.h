#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string_view>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "matchers.h"
#include "script/player.h"

namespace kavit {

using namespace std::chrono_literals;

/// The whole game, just started on an empty data folder and past the privacy window. A logged error fails the test
/// unless it is taken with `player.TakeErrors()`.
class FirstStart : public testing::Test {
 protected:
  FirstStart() { player.CloseNotices(); }
  ~FirstStart() override { EXPECT_THAT(player.TakeErrors(), testing::IsEmpty()); }

  Player player;
};

/// The lowest that the particles of the effects of that name reach while the frames are played, as for a spray that
/// must land on the floor and not fall through it.
inline float LowestParticle(Player& player, std::string_view effect, int frames) {
  float lowest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < frames; ++frame) {
    player.Frames(1);
    for (const ParticleSystem* particles : CurrentScene().FindAll<ParticleSystem>())
      if (particles->Owner().name == effect) lowest = std::min(lowest, particles->Bounds().min.y);
  }
  return lowest;
}

/// The same, on the map "Default", whose floor is at y = 0 and clear from x = 0 to 100.
class Play : public FirstStart {
 protected:
  Play() { player.Open("Default"); }
};

}  // namespace kavit
