#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace kavit {

class Template;

/// One item of the spawn menu: a template, or a saved scene.
struct SpawnButton {
  std::string name;
  const Template* object = nullptr;
  Sprite icon;       ///< Left empty, it is drawn from the template's own sprites.
  std::string path;  ///< The file name of a saved scene, with its extension.
};

enum class SpawnCategoryType {
  Open,
  Locked,  ///< Shows an unlock button in place of its items until the Kavit figures are unlocked.
};

/// A headed group of items.
struct Category {
  std::string name;
  std::vector<SpawnButton> buttons;
  SpawnCategoryType categoryType = SpawnCategoryType::Open;
};

/// One tab.
struct SpawnButtonList {
  std::string name;
  std::vector<Category> category;
};

/// The built-in catalogue, as content supplies it. Its last tab ends with the category of saved scenes.
struct SpawnButtonsSO {
  std::vector<SpawnButtonList> spawnButtonListPublic;
};

/// A loaded mod's thing.
struct ModedObject {
  std::string name;
  std::string id;
  std::string category;
  std::string customCategory;  ///< Used when the tab has no `category`.
  std::string type;            ///< The tab's name.
  const Template* object = nullptr;
  Sprite icon;
};

/// What can be spawned. It lasts as long as the app. After a change, call `SpawnMenuController::UpdateCategoryButtons`.
class SpawnButtonsList {
 public:
  std::vector<SpawnButtonList> localSpawnButtonList;  ///< What the menu shows: the built-in things, saves and mods.
  std::vector<ModedObject> modedObjects;              ///< In loading order.

  static SpawnButtonsList& Instance();

  /// The scene's built-in catalogue, copied on first use.
  const std::vector<SpawnButtonList>& BuiltIn();
  /// Where saved scenes are listed. Null before the first spawn menu.
  Category* SavesCategory();
  /// Lists the thing in its tab, in a new category if need be. One whose tab does not exist is left out.
  void AddModItem(const ModedObject& mod);
  /// Forgets the mod whose thing this is, and a category that only it was in.
  void RemoveMod(const Template& thing);

 private:
  std::vector<SpawnButtonList> spawnButtonList;
};

}  // namespace kavit
