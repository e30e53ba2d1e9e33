/*
 * Presents achievements as a panel that slides in, rests and removes itself, and as a list that
 * grows by one item for each shown achievement. The list reads the controller's states when it is
 * enabled and again at each OnShown. Its items are filled through the same Init as the panel.
 */
#include "online/achievements/achievement_views.h"

#include <fmt/core.h>

#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "online/achievements/achievement_controller.h"

namespace kavit {
namespace {

constexpr float kSlideSeconds = 0.3f, kRestSeconds = 4;

}  // namespace

void AchievementLogController::Init(const Sprite& iconSprite, const std::string& name, const std::string& text) {
  if (iconSprite) achIcon->sprite = iconSprite;
  achName->text = name;
  if (achText) achText->text = text;
}

void AchievementLogController::ShowAnimated() {
  // The resting place is read once, before anything moves. A share of 0 is that place and 1 is
  // half the reference width to its right: with a width of 1920 and a rest at 0, x runs from 960
  // to 0.
  const auto slideOut = [this, rest = panel->anchoredPosition->x](float share) {
    panel->anchoredPosition.SetAt(kAxisX, rest + share * panel->RootCanvas()->referenceSize.x / 2);
  };
  slideOut(1);
  Tween({.seconds = kSlideSeconds, .ease = Ease::Linear}, [slideOut](float t) { slideOut(1 - t); });
  // The delay counts from the call, not from the end of the first tween: leaving starts at 0.3 + 4
  // = 4.3 seconds and ends at 4.6.
  Tween({.seconds = kSlideSeconds, .delay = kSlideSeconds + kRestSeconds, .onDone = [this] { Owner().Destroy(); }},
        slideOut);
}

void AchievementList::OnOpened() { CountAchievement("achievement15"); }

void AchievementList::CheckNewAchievements() {
  const AchievementController& achievements = AchievementController::Instance();
  int shown = 0;
  for (const AchievementState& state : achievements.GetAchievementStates()) {
    if (state.status != AchievementStatus::Shown) continue;
    ++shown;
    // The set outlives disabling, so opening the list again adds only ids that have no item yet.
    if (createdAchievementItems.insert(state.achievementId).second) AddItem(state);
  }
  achievementCountText->text = fmt::format("{}/{}", shown, achievements.GetTotalAchievementsCount());
}

void AchievementList::AddItem(const AchievementState& state) {
  AchievementLooks& looks = AchievementController::Instance().Looks();
  const Achievement* look = looks.GetAchievementById(state.achievementId);
  const std::string& name = state.name.empty() && look ? look->name : state.name;
  Object& item = Instantiate(*itemTemplate, {.parent = achievementListContainer});
  item.Require<AchievementLogController>().Init(looks.CacheAndGetSprite(state.achievementId), name, {});
}

void AchievementList::OnEnable() {
  AchievementController::Instance().OnShown.Subscribe(*this, [this] { CheckNewAchievements(); });
  // Catches up with what was shown while the list was disabled and not subscribed.
  CheckNewAchievements();
}

void AchievementList::OnDisable() {
  if (auto* achievements = FindService<AchievementController>()) achievements->OnShown.Unsubscribe(*this);
}

}  // namespace kavit
