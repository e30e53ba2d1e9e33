/*
 * Fills the two dropdowns from the tabs of the spawn menu and copies what is chosen into the
 * editor's file data. The stored type and category are put in before the handlers are attached;
 * from then on Set writes back each change. The categories depend on the type, so they are rebuilt
 * whenever it changes.
 */
#include "mods/editor/get_mod_file_info.h"

#include "core/global_setting.h"
#include "engine/widgets/controls/dropdown.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {
namespace {

const std::vector<SpawnButtonList>& Tabs() { return GlobalSetting::Instance().spawnButtonsSo->spawnButtonListPublic; }

/// What a file from elsewhere says is offered too, so that looking at the form changes nothing.
void Choose(Dropdown& dropdown, const std::string& option) {
  if (!Contains(dropdown.options, option)) dropdown.options.push_back(option);
  dropdown.value = IndexOf(dropdown.options, option);
}

}  // namespace

void GetModFileInfo::OnCreate() {
  const auto& editor = ModMenuGlobalSettings::Instance();
  // The last tab is that of saved scenes.
  for (size_t i = 0; i + 1 < Tabs().size(); ++i) typeDropdown->options.push_back(Tabs()[i].name);
  Choose(*typeDropdown, editor.type);
  FillCategories();
  Choose(*categoryDropdown, editor.category);

  typeDropdown->onValueChanged.Subscribe(*this, [this](int) {
    // The new list comes first, so that Set stores a category of the new type: its first open one,
    // or the custom one if it has none.
    FillCategories();
    Set();
  });
  categoryDropdown->onValueChanged.Subscribe(*this, [this](int) { Set(); });
}

void GetModFileInfo::FillCategories() {
  categoryDropdown->options.clear();
  categoryDropdown->value = 0;
  if (const auto tab = std::ranges::find(Tabs(), typeDropdown->SelectedText(), &SpawnButtonList::name);
      tab != Tabs().end())
    for (const Category& category : tab->category)
      if (category.categoryType == SpawnCategoryType::Open) categoryDropdown->options.push_back(category.name);
  // Added whatever the tab holds, so the list is never empty, even for a type that matches no tab,
  // and index 0 stays valid.
  categoryDropdown->options.emplace_back(kCustom);
}

void GetModFileInfo::Set() const {
  auto& editor = ModMenuGlobalSettings::Instance();
  editor.type = typeDropdown->SelectedText();
  editor.category = categoryDropdown->SelectedText();
}

}  // namespace kavit
