#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

/// The same, on the map "Default", whose floor is at y = 0 and clear from x = 0 to 100.
class Play : public FirstStart {
 protected:
  Play() { player.Open("Default"); }
};

}  // namespace kavit
