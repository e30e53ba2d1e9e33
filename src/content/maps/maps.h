#pragma once

#include <vector>

#include "saves/maps/level.h"

namespace kavit {

/// A bright test hall, with a town and mountains beyond its windows.
extern const LevelBackgroundSO kHallTheme;
/// Meadows, woods and mountains on a summer's day.
extern const LevelBackgroundSO kHillsTheme;
/// Grey ridges under the stars.
extern const LevelBackgroundSO kMoonTheme;

extern const LevelSO kDefaultMap, kBladeMap, kStairsMap, kTinyMap;
extern const LevelSO kFlatgrassMap, kMountainMap, kWaterMap, kSkateMap, kHillsMap, kMoonMap;

/// In the order in which they are offered.
inline std::vector<const LevelSO*> AllMaps() {
  return {&kDefaultMap, &kBladeMap, &kFlatgrassMap, &kMountainMap, &kStairsMap,
          &kTinyMap,    &kWaterMap, &kSkateMap,     &kHillsMap,    &kMoonMap};
}

}  // namespace kavit
