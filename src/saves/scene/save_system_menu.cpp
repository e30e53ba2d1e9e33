/*
 * Builds the spawn menu's items for saves and keeps the live category up to date. `ListSaves`
 * makes them from the saves folder, while the other two methods change the category and then have
 * its buttons updated. An item is recognised by its path, which is the save's file name with its
 * extension.
 */
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_controller.h"

namespace kavit {
namespace {

SpawnButton MenuItem(const SaveObjectDataContainer& save, std::string_view name) {
  return {.name = std::string(name), .icon = SaveIcon(save), .path = SaveFileName(name)};
}

}  // namespace

std::vector<SpawnButton> SaveSystem::ListSaves() {
  std::vector<SpawnButton> items;
  for (const Path& file : ListFiles(Service<DataFolder>().PathOf(kSavesFolder), kSaveExtension)) {
    const std::string name = file.stem().string();
    if (IsReservedSaveName(name)) continue;
    try {
      items.push_back(MenuItem(ReadSaveHeading(file), name));
    } catch (const std::runtime_error&) {
      Log::Warning("Broken save: {}", file.filename().string());
    }
  }
  return items;
}

void SaveSystem::AddSaveToSpawnMenu(const SaveObjectDataContainer& save, std::string_view name) {
  Category* saves = SpawnButtonsList::Instance().SavesCategory();
  if (!saves || IsReservedSaveName(name)) return;
  SpawnButton item = MenuItem(save, name);
  // Saving again under the same name replaces the item where it stands, so it keeps its place in
  // the menu and is not listed twice.
  if (const auto listed = std::ranges::find(saves->buttons, item.path, &SpawnButton::path);
      listed != saves->buttons.end()) {
    *listed = std::move(item);
  } else {
    saves->buttons.push_back(std::move(item));
  }
  SpawnMenuController::UpdateCategoryButtons();
}

void SaveSystem::RemoveSaveFromSpawnMenu(std::string_view fileName) {
  if (Category* saves = SpawnButtonsList::Instance().SavesCategory())
    std::erase_if(saves->buttons, [&](const SpawnButton& item) { return item.path == fileName; });
  SpawnMenuController::UpdateCategoryButtons();
}

}  // namespace kavit
