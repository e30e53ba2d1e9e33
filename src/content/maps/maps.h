#pragma once

#include <vector>

#include "saves/maps/level.h"

namespace kavit {

/// The plain theme: a bright test hall, with a town and mountains beyond its windows.
extern const LevelBackgroundSO kHallTheme;

extern const LevelSO kDefaultMap;

/// In the order in which they are offered.
inline std::vector<const LevelSO*> AllMaps() { return {&kDefaultMap}; }

}  // namespace kavit
