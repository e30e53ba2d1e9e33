#pragma once

#include <deque>

#include "engine/scene/event.h"
#include "online/achievements/achievement_counter.h"
#include "online/achievements/achievement_file.h"
#include "online/achievements/achievement_looks.h"
#include "ui/log/logger.h"

namespace kavit {

class Object;

/// Counts towards every achievement, keeps the progress, and announces those that are earned, one after the other. An
/// app service.
class AchievementController final : public Actor, public AchievementCounter {
 public:
  Event<> OnShown;  ///< A pop-up starts.

  AchievementController(std::vector<AchievementSO> achievements, AchievementFile file);
  ~AchievementController() override;

  static AchievementController& Instance() { return Service<AchievementController>(); }

  void TriggerAchievementCount(std::string_view id) override;
  void ClearAchievementCount(std::string_view id) override;
  void ShowAchievementsWithStatusReceived() override;

  /// In the order of the file, which may also hold achievements of other versions of the game.
  const std::vector<AchievementState>& GetAchievementStates() const { return states; }
  const AchievementState* GetAchievementStateById(std::string_view id) const;
  bool IsShown(std::string_view id) const;
  int GetTotalAchievementsCount() const { return int(achievementConditions.size()); }
  AchievementLooks& Looks() { return looks; }

 private:
  AchievementState* StateOf(std::string_view id);
  void Enqueue(AchievementState& state);
  Routine Prewarm();
  Routine LoadLook(AchievementState* state);
  Routine ShowQueued();
  /// Null if it cannot be shown now.
  Object* ShowPopUp(AchievementState& state);
  /// The minute's save tells of a failure only once in a row.
  void Save(void (WarningOnce::*warn)(const std::string&) = &WarningOnce::WarnAgain);

  WarningOnce writeWarning;
  const std::vector<AchievementSO> achievementConditions;
  AchievementFile file;
  AchievementLooks looks;
  std::vector<AchievementState> states;  ///< Never resized after loading, so that the queue can point into it.
  std::vector<AchievementState> savedStates;
  std::deque<AchievementState*> achievementsToShowQueue;
  Job prewarming, showing;
};

}  // namespace kavit
