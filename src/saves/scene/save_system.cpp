/*
 * Writes chosen things to a save file and makes them again from one. Both ways of saving end in
 * `Write`, which turns a runtime error into the text of `lastFailure` and leaves the telling to
 * its caller. Loading builds everything below one container, so destroying that container undoes a
 * load that failed halfway. The camera controller's selection is shared state, which saving reads
 * and empties.
 */
#include "saves/scene/save_system.h"

#include "core/editing/object_group.h"
#include "core/global_setting.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "engine/log.h"
#include "engine/scene/scene.h"
#include "input/camera/camera_movement_for_phone.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/format/save_files.h"
#include "saves/maps/level.h"
#include "saves/maps/map_loader.h"
#include "saves/scene/save_limits.h"
#include "saves/scene/save_reader.h"
#include "saves/scene/save_writer.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr int kIconSide = 64;

void ReportSize(const Path& file) {
  std::error_code error;
  // The overload with an error code does not throw when the size cannot be had, so a mere
  // statistic cannot stop the load.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error) StatisticManagerController::SendSizeEvent("SaveSize", size);
}

SaveObjectDataContainer ReadByName(std::string_view fileName) {
  const Path file = SavePath(fileName);
  if (!FileExists(file)) {
    Log::Error("{} not exists", file.string());
    throw std::runtime_error("There is no such file");
  }
  // `fileName` carries its extension, so the automatic save's name must be given one too before
  // they are compared.
  if (fileName != SaveFileName(kAutoSaveName)) ReportSize(file);
  return ReadSave(file);
}

}  // namespace

bool SaveSystem::SaveSelectionOr(Object* target, std::string_view name, int version) {
  auto& touch = CameraMovementForPhone::Instance();
  std::vector<Object*> objects = Existing(touch.selectedObjects);
  if (objects.empty() && target) objects = {target};

  touch.CleanSelected();
  const bool saved = Write(SaveableThings(objects), name, version);
  // The list is cleared only after a success, so a save that failed can be tried again with the
  // same selection.
  if (saved) touch.selectedObjects.clear();
  touch.HighlightSelected();
  if (!saved) WarnPlayer(lastFailure);
  return saved;
}

bool SaveSystem::SaveScene() {
  if (GlobalSetting::Instance().mapLoader->hiddenMap) return false;
  auto& touch = CameraMovementForPhone::Instance();
  touch.CollectObjectsForAutoSave();
  // The selection serves as a scratch list here: the exchange takes what was collected and leaves
  // it empty, whether or not a file is then written.
  const std::vector<Object*> things = SaveableThings(Existing(std::exchange(touch.selectedObjects, {})));
  if (things.empty()) return false;
  const bool saved = Write(things, kAutoSaveName, kSaveVersion);
  if (saved) autoSaveWarning.Clear();
  if (!saved) autoSaveWarning.Warn(lastFailure);
  return saved;
}

bool SaveSystem::Write(const std::vector<Object*>& things, std::string_view name, int version) {
  try {
    if (name.empty()) throw std::runtime_error("It needs a name");
    if (!IsPlainFileName(name) || !IsPlainFileName(SaveFileName(name)))
      throw std::runtime_error("That name cannot be used for a file");
    if (things.empty()) throw std::runtime_error("There is nothing here that can be saved");

    // The recorder divides by the number of things, so an empty list has to be turned away before
    // this. It comes before the heading, which needs its average position, and makes the records
    // only while the file is being written.
    ThingRecorder records(things);
    const SaveObjectDataContainer save{
        .icon = TakeSaveIcon(*GlobalSetting::Instance().saveCamera, things, kIconSide),
        .versionId = version,
        .mapName = ScenesTransitionVariables::Instance().mapName,
        .iconSize = Vec2(kIconSide),
        .averagePosition = records.AveragePosition(),
    };
    WriteSave(name, save, [&](const auto& write) { records.Record(write); });
    // Reached only if `WriteSave` did not throw, so a failed write adds no item to the menu.
    AddSaveToSpawnMenu(save, name);
    return true;
  } catch (const std::runtime_error& error) {
    lastFailure = fmt::format("Not saved. {}", error.what());
    return false;
  }
}

Object* SaveSystem::Load(std::string_view fileName, const LoadOptions& options) {
  Object& container = CurrentScene().Create("LoadContainer");
  try {
    const SaveObjectDataContainer save = ReadByName(fileName);
    // The saved average matters only when the group goes back to its old place; with a given
    // position, it is never used to place the container.
    if (!options.position && !IsWithinReach(Vec2(save.averagePosition)))
      throw std::runtime_error("It lies too far away");
    SaveReader reader(save, options, container);
    reader.Read();
    if (reader.Skipped() > 0 && !options.isPreview) WarnPlayer(fmt::format("Some of {} could not be loaded", fileName));

    auto& release = container.Add<SelfDestroyOnEnable>();
    release.mustBeDestroyed = options.isPreview;
    release.removeObjects = reader.Leftovers();
    if (options.isPreview)
      for (Object* part : Existing(release.removeObjects)) part->SetActive(false);
    // Loose things are recorded as offsets from the average. One that stood at x = 12 in a group
    // averaging 10 is saved as 2, and moving the container from 0 to 10 brings it back to 12.
    if (!options.position) container.SetPosition(save.averagePosition);
    return &container;
  } catch (const std::exception& error) {
    // This handler also takes errors that are not runtime errors, such as a failed allocation, so
    // they leave no container behind either.
    container.Destroy();
    if (!options.isPreview) WarnPlayer(fmt::format("{} cannot be loaded. {}", fileName, error.what()));
    return nullptr;
  }
}

bool SaveSystem::IsSaveExists(std::string_view fileName) {
  return IsPlainFileName(fileName) && FileExists(SavePath(fileName));
}

std::optional<SaveObjectDataContainer> SaveSystem::GetSaveObjectDataContainer(std::string_view fileName) {
  try {
    return ReadByName(fileName);
  } catch (const std::runtime_error& error) {
    Log::Warning("{} cannot be read. {}", fileName, error.what());
    return std::nullopt;
  }
}

}  // namespace kavit
