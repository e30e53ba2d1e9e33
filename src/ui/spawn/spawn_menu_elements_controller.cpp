#include "ui/spawn/spawn_menu_elements_controller.h"

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "engine/render/image_codec.h"
#include "engine/scene/services.h"
#include "engine/strings.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

namespace {

constexpr int kLargestIconSide = 1024;
constexpr float kIconPixelsPerUnit = 100;

/// Empty if the save or its icon cannot be read.
Sprite ReadSaveIcon(const Path& file) {
  try {
    Bytes png;
    FromJson(Json::Parse(ReadTextFile(file))["icon"], png);
    return Sprite(DecodeImage(png, kLargestIconSide).texture, kIconPixelsPerUnit);
  } catch (const std::runtime_error&) {
    return {};
  }
}

}  // namespace

void SpawnMenuElementsController::OnCreate() {
  auto& list = SpawnButtonsList::Instance();
  list.localSpawnButtonList = list.BuiltIn();
  SetSavesList();
  for (const ModedObject& mod : list.modedObjects) list.AddModItem(mod);
}

void SpawnMenuElementsController::SetSavesList(const std::string& path) {
  Category* saves = SpawnButtonsList::Instance().SavesCategory();
  if (!saves) return;
  const Path folder = path.empty() ? Service<DataFolder>().PathOf("Saves") : Path(path);
  std::error_code ignored;  // Without the folder there is just nothing to list.
  if (path.empty()) std::filesystem::create_directories(folder, ignored);

  // TODO(saves): list them with SaveSystem::ListSaves, in place of this loop and ReadSaveIcon.
  for (const Path& file : ListFiles(folder, ".kavsave")) {
    const std::string fileName = file.filename();
    if (fileName == "Copy.kavsave" || fileName == "AutoSave.kavsave") continue;
    if (const Sprite icon = ReadSaveIcon(file)) {
      saves->buttons.push_back({.name = BeforeFirstDot(fileName), .icon = icon, .path = fileName});
    } else {
      Log::Warning("Broken save: {}", fileName);
    }
  }
}

void SpawnMenuElementsController::AddLastMode() {
  auto& list = SpawnButtonsList::Instance();
  if (!list.modedObjects.empty()) list.AddModItem(list.modedObjects.back());
}

}  // namespace kavit
