/*
 * Two components turn circumstances into achievements: one compares reachability from frame to
 * frame, the other runs a timer that its buttons start over.
 */
#include "online/achievements/achievement_trackers.h"

#include "engine/widgets/controls/control.h"
#include "online/achievements/achievement_controller.h"
#include "online/platform/reachability.h"

namespace kavit {
namespace {

constexpr std::string_view kWentOffline = "achievement4", kWaitedInMenu = "achievement7";

}  // namespace

void AchievementNetworkConnectTracker::Update() {
  if (AchievementController::Instance().IsShown(kWentOffline)) return Owner().Destroy();
  const bool isReachable = Service<Reachability>().Current() != NetworkReachability::NotReachable;
  // Only the change counts: wasReachable starts false, so a game launched without a network counts
  // nothing until it has been connected once.
  if (wasReachable && !isReachable) CountAchievement(kWentOffline);
  wasReachable = isReachable;
}

void MainMenuWaitAchievementTracker::OnEnable() {
  for (const Ref<Button>& button : buttons)
    if (button) button->onClick.Subscribe(*this, [this] { RestartTimer(); });
  RestartTimer();
}

void MainMenuWaitAchievementTracker::OnDisable() {
  for (const Ref<Button>& button : buttons)
    if (button) button->onClick.Unsubscribe(*this);
  StopTimers();
}

void MainMenuWaitAchievementTracker::RestartTimer() {
  // The old timer must go first, or every click would add a wait instead of replacing it.
  StopTimers();
  After(kSecondsForWait, [] { CountAchievement(kWaitedInMenu); });
}

}  // namespace kavit
