/*
 * Turns a drop on the screen into objects in the scene, along one of two paths: a template is
 * instantiated, or, when there is none, a save is loaded into a container whose contents are then
 * let out. Both paths add one undo step and set `lastGO`, which the analytics event and the hint
 * cards read afterwards. A save that cannot be loaded ends the spawn before any of that.
 */
#include "core/spawn/spawner.h"

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "core/tags.h"
#include "core/undo_behaviour.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "ui/log/logger.h"
#include "ui/settings/settings_data.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/open_confirmation.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

constexpr int kSpawnsPerAdvert = 3;
constexpr float kLiftStep = 0.04f;
constexpr int kMostLiftSteps = 50;  ///< About a figure's height.

void CountTowardsAdvert() {
  // The counter lives in the global settings, so all spawners share it: the third spawn brings it
  // to 3, sets it back to 0 and asks for an advert.
  int& spawned = GlobalSetting::Instance().spawnedObjects;
  if (++spawned < kSpawnsPerAdvert) return;
  spawned = 0;
  AdsManager::ShowAdWithDelay();
}

// Triggers of the thing are left out, and only what is tagged as bound counts, so overlapping
// another prop is no reason to lift.
bool IsInGround(const Object& thing) {
  return std::ranges::any_of(thing.GetAllInChildren<Collider>(), [](const Collider* own) {
    return !own->IsTrigger() &&
           std::ranges::any_of(Service<Physics>().OverlapCollider(*own, QueryFilter::SolidOnly()),
                               [](const Collider* other) { return other->Owner().tag == tag::kBound; });
  });
}

/// Left to the solver, the feet would be forced out first and the ankles would break. Where there is no room above, it
/// stays where it was dropped.
void LiftOutOfGround(Object& figure) {
  const Vec2 dropped = figure.Position();
  // Each try is measured from the drop point, so step 5 lies 0.2 above it and step 50, the last, 2
  // above.
  for (int step = 1; step <= kMostLiftSteps && IsInGround(figure); ++step)
    figure.SetPosition(dropped + Vec2(0, float(step) * kLiftStep));
  // The loop ends without testing the position of its last step, so that one is judged here.
  if (IsInGround(figure)) figure.SetPosition(dropped);
}

}  // namespace

void Spawner::Spawn(Vec2 screenPoint) {
  const Vec2 point = GlobalSetting::Instance().mainCamera->ScreenToWorld(screenPoint);
  if (GO) {
    SpawnThing(point);
  } else if (!SpawnSave(point)) {
    return;
  }
  StatisticManagerController::SendEventWithParam("ObjectSpawned", lastGO->name);
  ShowTutorial();
  CountTowardsAdvert();
}

void Spawner::SpawnThing(Vec2 point) {
  // Created inactive, so that the mirroring is in place before the thing is switched on.
  Object& thing = Instantiate(*GO, {.position = point, .active = false});
  if (IsMirrored()) thing.SetLocalScale(thing.LocalScale() * Vec2(-1, 1));
  thing.SetActive(true);
  ResizePropertiesColliders(thing);
  if (thing.tag == tag::kRagdoll) LiftOutOfGround(thing);
  ObjectCatalogue::Instance().Mark(thing);
  GlobalSetting::Instance().undoBehaviour->AddElement(thing);
  lastGO = thing;
}

bool Spawner::SpawnSave(Vec2 point) {
  if (!NamesSave()) return false;
  if (!SaveSystem::IsSaveExists(path)) {
    const bool isPaste = path == SaveFileName(kCopyName);
    GlobalSetting::Instance().logger->Log(isPaste ? "Nothing has been copied yet" : path + " is gone");
    return false;
  }
  Object* container = GlobalSetting::Instance().saveSystem->Load(path, {.position = point, .isFlipped = IsMirrored()});
  if (!container) return false;
  container->SetPosition(point);
  if (IsMirrored()) container->SetLocalScale({-1, 1});
  // The container has to be placed and mirrored before this, since it is dissolved here and can no
  // longer move its contents.
  ReleaseLoadedGroup(*container);
  lastGO = container;
  return true;
}

bool Spawner::IsMirrored() const { return Owner().Parent() && Owner().Parent()->Facing() < 0; }

bool Spawner::NamesSave() const { return IsPlainFileName(path) && path.ends_with(kSaveExtension); }

void Spawner::DeleteSaveConfirmation() {
  // Reserved names are compared without their extension, hence the stem.
  if (NamesSave() && !IsReservedSaveName(Path(path).stem().string())) openConfirmation->Open();
}

void Spawner::DeleteSave() {
  if (!NamesSave()) return;
  Log::Info("Deleting the save {}", path);
  try {
    RemoveFile(SavePath(path));
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    GlobalSetting::Instance().logger->Log(error.what());
    return;
  }
  // Reached only when the removal threw nothing, so a failed deletion keeps its entry in the menu.
  SaveSystem::RemoveSaveFromSpawnMenu(path);
}

void Spawner::ShowTutorial() {
  const GlobalSetting& global = GlobalSetting::Instance();
  SettingsData& settings = *global.settings;
  const struct {
    bool applies;
    bool& seen;
    const Template* card;
  } hints[] = {
      {GO && lastGO && lastGO->tag == tag::kWeapon, settings.weaponTutorial, global.weaponTutorial},
      {true, settings.rotationTutorial, global.rotationTutorial},
      {true, settings.contextTutorial, global.contextTutorial},
      {true, settings.selectTutorial, global.selectTutorial},
  };
  // The first hint that applies, is unseen and has a card wins, and the return keeps it to one
  // card a spawn. With all cards set, a new player who drops a weapon gets the weapon card, and
  // the rotation card on the next spawn.
  for (const auto& hint : hints) {
    if (!hint.applies || hint.seen || !hint.card) continue;
    Instantiate(*hint.card, {.parent = &Service<IWindowManager>().WindowRoot()});
    // `seen` is a reference into the settings, so this write lands there although the table is
    // const.
    hint.seen = true;
    return settings.SaveVolume();
  }
}

}  // namespace kavit
