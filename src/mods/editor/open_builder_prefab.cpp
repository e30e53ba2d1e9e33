/*
 * Shows one tab at a time, made anew in the container when the step or the selection changes, and
 * closed when nothing is selected.
 */
#include "mods/editor/open_builder_prefab.h"

#include "engine/scene/template.h"
#include "mods/editor/mod_menu_global_settings.h"

namespace kavit {

void OpenBuilderPrefab::OnCreate() {
  auto& editor = ModMenuGlobalSettings::Instance();
  editor.onSelectionChanged.Subscribe(*this,
                                      [this, &editor] { editor.selectedObject ? ChangeTab(openTab) : CloseAllTabs(); });
}

const std::vector<StepButton>& OpenBuilderPrefab::Steps() const {
  return stepsByMode.at(size_t(ModMenuGlobalSettings::Instance().objectMode));
}

void OpenBuilderPrefab::ChangeTab(int index) {
  CloseAllTabs();
  // Set only after closing, which puts it back to 0. The index came by value, so passing openTab
  // itself works.
  openTab = index;
  thisTab = Instantiate(*Steps().at(index).tab, {.parent = container});
}

void OpenBuilderPrefab::CloseAllTabs() {
  // Comes before the tab is destroyed, so that panels in it can still finish their work.
  ModMenuGlobalSettings::Instance().ApplyEditor();
  if (thisTab) thisTab->Destroy();
  openTab = 0;
}

}  // namespace kavit
