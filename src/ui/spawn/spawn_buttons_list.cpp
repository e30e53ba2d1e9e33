/*
 * Keeps the catalogue behind the spawn menu: an untouched built-in list, and a live one that saves
 * and mods are added to. Mod items are filed by tab name, then by category. The saves have no
 * marker of their own and are found by position, so every insertion and removal must leave their
 * category last.
 */
#include "ui/spawn/spawn_buttons_list.h"

#include "core/global_setting.h"
#include "engine/strings.h"

namespace kavit {

SpawnButtonsList& SpawnButtonsList::Instance() {
  auto* list = FindService<SpawnButtonsList>();
  return list ? *list : AppServices().Add<SpawnButtonsList>();
}

const std::vector<SpawnButtonList>& SpawnButtonsList::BuiltIn() {
  const auto* global = FindService<GlobalSetting>();
  // While there is no catalogue to copy, the list stays empty and the next call tries again.
  if (spawnButtonList.empty() && global && global->spawnButtonsSo)
    spawnButtonList = global->spawnButtonsSo->spawnButtonListPublic;
  return spawnButtonList;
}

Category* SpawnButtonsList::SavesCategory() {
  if (localSpawnButtonList.empty() || localSpawnButtonList.back().category.empty()) return nullptr;
  return &localSpawnButtonList.back().category.back();
}

void SpawnButtonsList::AddModItem(const ModedObject& mod) {
  const auto tab = std::ranges::find(localSpawnButtonList, mod.type, &SpawnButtonList::name);
  if (tab == localSpawnButtonList.end()) return;

  auto& categories = tab->category;
  const std::string customName = LowerCase(mod.customCategory);
  auto category = std::ranges::find(categories, mod.category, &Category::name);
  // Names made from `customCategory` are stored in lower case, so mods that write "Cars" and
  // "cars" share one category.
  if (category == categories.end()) category = std::ranges::find(categories, customName, &Category::name);
  if (category == categories.end()) {
    // [Tools, saves] becomes [Tools, cars, saves]. Appending after the saves would make
    // `SavesCategory` return the new category.
    const bool endsWithSaves = !categories.empty() && &categories.back() == SavesCategory();
    category = categories.insert(categories.end() - (endsWithSaves ? 1 : 0), {.name = customName});
  }
  category->buttons.push_back({.name = mod.name, .object = mod.object, .icon = mod.icon});
}

void SpawnButtonsList::RemoveMod(const Template& thing) {
  std::erase_if(modedObjects, [&](const ModedObject& mod) { return mod.object == &thing; });
  const auto isThing = [&](const SpawnButton& button) { return button.object == &thing; };
  for (SpawnButtonList& tab : localSpawnButtonList) {
    for (auto category = tab.category.begin(); category != tab.category.end(); ++category) {
      if (std::erase_if(category->buttons, isThing) == 0) continue;
      // Erasing invalidates the loop's iterator, so the search must end here. The saves category
      // stays even when empty, to keep its place.
      if (category->buttons.empty() && &*category != SavesCategory()) tab.category.erase(category);
      return;
    }
  }
}

}  // namespace kavit
