#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "script/player.h"

namespace kavit {

/// One kind of file that strangers write, and the way in which the game takes it in.
struct FuzzTarget {
  std::string_view name;
  /// Sound files to start from.
  std::vector<std::string> (*makeSeeds)(Player& player);
  void (*takeIn)(Player& player, std::string_view input);

  /// Gives the input to a game that is on the map "Default", and leaves it there, empty again. Returns the errors that
  /// it logged, other than the engine's refusals of absurd numbers and shapes.
  std::vector<std::string> Run(Player& player, std::string_view input) const;
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace kavit
