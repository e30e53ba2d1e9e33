/*
 * Lives on across scene changes, counts and saves each start of the game, and gives each dropped
 * file a dialog of its own. AskForRateUS chains two steps that answer through callbacks, and
 * reports an error of either as a statistics event.
 */
#include "core/game_controller.h"

#include "core/prefs/player_model.h"
#include "engine/log.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/files/intent_controller.h"
#include "ui/windows/window_manager.h"

namespace kavit {

void GameController::OnCreate() {
  Owner().KeepAcrossScenes();
  // LevelController and SceneTypeSetter reach this object through Instance, so it has to be bound
  // before they run.
  AppServices().Bind(*this);
}

void GameController::OnStart() {
  PlayerModel& player = PlayerModel::Instance();
  ++player.gameStartCount;
  player.SavePrefs();
  ShowEarnedAchievements();
}

void GameController::Update() {
  // The file that the game was started with arrives like a dropped one, and only once.
  for (const std::string& file : Service<Input>().DroppedFiles()) HandOver(file);
}

void GameController::HandOver(const std::string& file) {
  Object& windows = Service<IWindowManager>().WindowRoot();
  auto& dialog = Instantiate(*handOverDialog, {.parent = &windows}).Require<IntentController>();
  if (dialog.CopyIntentFileToTMP(file)) return dialog.ShowAddFileWindow();
  StatisticManagerController::SendEvent("intent_invalid_file");
  Log::Warning("Cant copy intent argumentFile to TMP: {}", file);
}

void GameController::AskForRateUS() {
  auto* reviews = FindService<ReviewService>();
  if (!reviews) return;
  // The pointer is captured by value, since this function may have returned by the time the answer
  // arrives. The launch sits inside the callback because it may only follow a request without an
  // error.
  reviews->RequestReviewFlow([reviews](const std::string& requestError) {
    if (!requestError.empty())
      return StatisticManagerController::SendEventWithParam("RateUs Request Error", requestError);
    reviews->LaunchReviewFlow([](const std::string& error) {
      if (!error.empty()) StatisticManagerController::SendEventWithParam("RateUs Launch Error", error);
    });
  });
}

}  // namespace kavit
