/*
 * Gives the rest of the game its built-in achievements as a list.
 */
#pragma once

#include <vector>

#include "online/achievements/achievement_looks.h"

namespace kavit {

std::vector<AchievementSO> BuiltInAchievements();

}  // namespace kavit
