#pragma once

#include <string_view>

#include "engine/scene/services.h"

namespace kavit {

/// What the rest of the game asks of the achievements. An app service; while there is none, nothing is counted.
class AchievementCounter {
 public:
  virtual ~AchievementCounter() = default;
  virtual void TriggerAchievementCount(std::string_view id) = 0;
  virtual void ClearAchievementCount(std::string_view id) = 0;
  virtual void ShowAchievementsWithStatusReceived() = 0;
};

/// Counts one event of an achievement, such as "achievement6".
inline void CountAchievement(std::string_view id) {
  if (auto* counter = FindService<AchievementCounter>()) counter->TriggerAchievementCount(id);
}

inline void ResetAchievementCount(std::string_view id) {
  if (auto* counter = FindService<AchievementCounter>()) counter->ClearAchievementCount(id);
}

/// Shows those that are earned but have not been shown.
inline void ShowEarnedAchievements() {
  if (auto* counter = FindService<AchievementCounter>()) counter->ShowAchievementsWithStatusReceived();
}

}  // namespace kavit
