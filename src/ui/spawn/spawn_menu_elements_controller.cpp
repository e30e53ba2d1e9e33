/*
 * Rebuilds the live list when a menu is created. The built-in copy must come first, because it
 * replaces the whole list, and the saves and mods are then put into it.
 */
#include "ui/spawn/spawn_menu_elements_controller.h"

#include "saves/scene/save_system.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

void SpawnMenuElementsController::OnCreate() {
  auto& list = SpawnButtonsList::Instance();
  list.localSpawnButtonList = list.BuiltIn();
  SetSavesList();
  for (const ModedObject& mod : list.modedObjects) list.AddModItem(mod);
}

void SpawnMenuElementsController::SetSavesList() {
  // Replaces the whole list of saves, so repeated calls add no duplicates.
  if (Category* saves = SpawnButtonsList::Instance().SavesCategory()) saves->buttons = SaveSystem::ListSaves();
}

void SpawnMenuElementsController::AddLastMode() {
  auto& list = SpawnButtonsList::Instance();
  if (!list.modedObjects.empty()) list.AddModItem(list.modedObjects.back());
}

}  // namespace kavit
