#pragma once

#include "saves/maps/level.h"

namespace kavit {

/// The hidden laboratory. It is in no list of maps.
extern const LevelSO kLabMap;

}  // namespace kavit
