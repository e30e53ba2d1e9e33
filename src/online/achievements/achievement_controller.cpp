#include "online/achievements/achievement_controller.h"

#include <climits>

#include "core/game_controller.h"
#include "engine/log.h"
#include "engine/scene/template.h"
#include "online/achievements/achievement_views.h"
#include "online/votes/nomenklatura_controller.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr float kSecondsBetweenSaves = 60;

}  // namespace

AchievementController::AchievementController(std::vector<AchievementSO> achievements, AchievementFile stateFile)
    : achievementConditions(std::move(achievements)),
      file(std::move(stateFile)),
      looks(achievementConditions),
      states(file.Load()) {
  for (const AchievementSO& achievement : achievementConditions)
    if (!StateOf(achievement.achievementId)) states.emplace_back().achievementId = achievement.achievementId;
  savedStates = states;
  Every(kSecondsBetweenSaves, [this] {
    if (states != savedStates) Save(&WarningOnce::Warn);
  });
  prewarming = Start(Prewarm());
}

AchievementController::~AchievementController() {
  if (const std::string failure = file.Save(states); !failure.empty())
    Log::Warning("The achievements are not saved. {}", failure);
}

void AchievementController::TriggerAchievementCount(std::string_view id) {
  AchievementState* state = StateOf(id);
  if (!state || state->status == AchievementStatus::Shown) return;
  if (state->countCondition < INT_MAX) ++state->countCondition;

  const auto achievement = std::ranges::find(achievementConditions, id, &AchievementSO::achievementId);
  if (achievement == achievementConditions.end() || state->countCondition < achievement->conditionCount) return;
  if (state->status != AchievementStatus::NotReceived) return;
  state->status = AchievementStatus::Received;
  Save();
  Enqueue(*state);
}

void AchievementController::ClearAchievementCount(std::string_view id) {
  if (AchievementState* state = StateOf(id)) state->countCondition = 0;
}

void AchievementController::ShowAchievementsWithStatusReceived() {
  for (AchievementState& state : states)
    if (state.status == AchievementStatus::Received && &state == StateOf(state.achievementId)) Enqueue(state);
}

const AchievementState* AchievementController::GetAchievementStateById(std::string_view id) const {
  const auto last = std::ranges::find(states.rbegin(), states.rend(), id, &AchievementState::achievementId);
  return last == states.rend() ? nullptr : &*last;
}

AchievementState* AchievementController::StateOf(std::string_view id) {
  return const_cast<AchievementState*>(GetAchievementStateById(id));
}

bool AchievementController::IsShown(std::string_view id) const {
  const AchievementState* state = GetAchievementStateById(id);
  return state && state->status == AchievementStatus::Shown;
}

void AchievementController::Enqueue(AchievementState& state) {
  if (std::ranges::count(achievementsToShowQueue, &state) == 0) achievementsToShowQueue.push_back(&state);
  if (!showing.Running()) showing = Start(ShowQueued());
}

Routine AchievementController::Prewarm() {
  for (AchievementState& state : states)
    if (state.status != AchievementStatus::NotReceived) co_await LoadLook(&state);
}

Routine AchievementController::LoadLook(AchievementState* state) {
  co_await looks.LoadAndCacheAchievement(state->achievementId, state->name);
  if (const Achievement* look = looks.GetAchievementById(state->achievementId)) state->name = look->name;
}

Routine AchievementController::ShowQueued() {
  while (!achievementsToShowQueue.empty()) {
    // An event may be counted in a physics step, or in a scene that is still being built.
    do {
      co_await NextFrame();
    } while (prewarming.Running());

    AchievementState& state = *achievementsToShowQueue.front();
    co_await LoadLook(&state);
    achievementsToShowQueue.pop_front();
    const Ref<Object> popUp = ShowPopUp(state);
    if (!popUp) continue;
    while (popUp) co_await NextFrame();
    Save();
  }
}

Object* AchievementController::ShowPopUp(AchievementState& state) {
  const Achievement* look = looks.GetAchievementById(state.achievementId);
  const Sprite icon = looks.CacheAndGetSprite(state.achievementId);
  if (!look || !icon || GameController::Instance().currentSceneType == SceneType::None) return nullptr;

  Object& popUp = Instantiate(*NomenklaturaController::Instance().achievementLogWindow);
  auto& view = popUp.Require<AchievementLogController>();
  view.Init(icon, look->name, look->description);
  state.status = AchievementStatus::Shown;
  OnShown.Raise();
  view.ShowAnimated();
  return &popUp;
}

void AchievementController::Save(void (WarningOnce::*warn)(const std::string&)) {
  const std::string failure = file.Save(states);
  if (!failure.empty()) return (writeWarning.*warn)("The achievements are not saved. " + failure);
  writeWarning.Clear();
  savedStates = states;
}

}  // namespace kavit
