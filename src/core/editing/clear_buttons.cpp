/*
 * Clears the scene by kinds of object, and makes each button ask for a second press. At the start
 * one button is made for each entry, and its confirmation runs that entry's function. Most clears
 * hand a test to `RemoveRoots`, which applies it to active roots; things that are `IClearable` are
 * gathered apart from that.
 */
#include "core/editing/clear_buttons.h"

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "core/interfaces.h"
#include "core/level_controller.h"
#include "core/objects_helper.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "input/camera/camera_movement_for_phone.h"
#include "online/achievements/achievement_counter.h"
#include "online/ads/ads_manager.h"
#include "people/human_controller.h"
#include "props/decals/decal_manager.h"

namespace kavit {
namespace {

constexpr std::string_view kClearedNothing = "achievement2";  ///< Counts the clears in a row that found nothing.
constexpr float kArmedAbove = 0.2f;
constexpr float kFadePerFrame = 0.01f;

/// Returns whether there was one.
bool RemoveRoots(bool (*matches)(const Object& root)) {
  bool found = false;
  // Loops over a copy, since removing a root may change the scene's own list.
  for (Object* root : std::vector(CurrentScene().Roots())) {
    if (!root->Active() || !matches(*root)) continue;
    ObjectsHelper::Remove(*root);
    found = true;
  }
  return found;
}

bool IsLoose(const Object& root) {
  // Comes first, so that these two survive even with a body.
  if (root.tag == tag::kBound || root.tag == tag::kEasterEgg) return false;
  return root.Get<Body>() || root.tag == tag::kRagdoll || root.tag == tag::kContainer || root.tag == tag::kParticle;
}

bool IsCorpse(const Object& root) {
  // The first child speaks for the whole person. A ragdoll without children, or whose first child
  // has no `HumanController`, does not count as a corpse.
  const auto* first = root.tag == tag::kRagdoll && root.Child(0) ? root.Child(0)->Get<HumanController>() : nullptr;
  return first && first->health == 0;
}

bool RemoveClearables() {
  const std::vector<IClearable*> clearables = CurrentScene().FindAll<IClearable>();
  for (IClearable* clearable : clearables) ObjectsHelper::Remove(dynamic_cast<Component&>(*clearable).Owner());
  return !clearables.empty();
}

}  // namespace

void ClearButtons::OnStart() {
  for (const ClearButton& entry : buttons) {
    Object& button = Instantiate(*buttonPreset, {.parent = &Owner()});
    button.name = button.GetInChildren<Text>()->text = entry.name;
    button.Require<ClearButtonFoolTest>().onConfirm.Subscribe(*this, entry.func);
  }
}

void ClearButtons::ClearEverything() {
  const GlobalSetting& global = GlobalSetting::Instance();
  CameraMovementForPhone::Instance().shakeIntensity = 0;
  global.undoBehaviour->Clear();
  LevelController& level = *GameController::Instance().currentLevelController;
  if (level.levelToolsState == LevelTools::DriveVehicle) level.ResetToolState();
  AdsManager::ShowAdWithDelay();

  CountAchievement(kClearedNothing);
  // Both sweeps have to run. The first result is stored and the second call stands left of the
  // `||`, because a true value on the left would skip what is on the right.
  const bool removedLoose = RemoveRoots(IsLoose);
  if (RemoveClearables() || removedLoose) ResetAchievementCount(kClearedNothing);
  global.decalManager->KillDecals();
}

void ClearButtons::ClearLiving() {
  RemoveRoots([](const Object& root) { return root.tag == tag::kRagdoll; });
}

void ClearButtons::ClearGibs() {
  RemoveRoots([](const Object& root) { return root.tag == tag::kGib; });
}

void ClearButtons::ClearCorpses() { RemoveRoots(IsCorpse); }

void ClearButtonFoolTest::Press() {
  // The first press sets the value to 1, and it loses 0.01 a frame, so a second press counts for a
  // little under 80 frames. A confirmed press returns it to 0, and the next one has to arm the
  // button again.
  const bool confirmed = foolTester > kArmedAbove;
  foolTester = confirmed ? 0 : 1;
  if (confirmed) onConfirm.Raise();
}

void ClearButtonFoolTest::Update() {
  foolTester = Clamp01(foolTester - kFadePerFrame);
  Owner().Require<Image>().color = Lerp(idleColor, armedColor, foolTester);
}

}  // namespace kavit
