/*
 * Forwards calls from the rest of the program to the active spawn menu window, and lists mod files
 * on disk. The window is looked up anew on each call and no pointer is kept, so a menu that has
 * closed or been replaced needs no upkeep here.
 */
#include "ui/spawn/spawn_menu_controller.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "engine/scene/services.h"
#include "engine/strings.h"
#include "ui/spawn/spawn_menu_elements_controller.h"
#include "ui/spawn/spawn_menu_window.h"
#include "ui/windows/window_manager.h"

namespace kavit::SpawnMenuController {
namespace {

SpawnMenuWindow* SpawnWindow() {
  const auto* manager = FindService<IWindowManager>();
  return manager ? manager->GetActiveWindow<SpawnMenuWindow>() : nullptr;
}

bool IsListedMod(const Path& file, bool mustBeActivated) {
  try {
    const Json mod = Json::Parse(ReadTextFile(file));
    // A file that must be activated is refused if its flag holds no boolean.
    return mod.IsObject() && (!mustBeActivated || mod["isActivated"].AsBool().value_or(false));
  } catch (const std::runtime_error&) {
    return false;
  }
}

}  // namespace

void Initialize() {
  if (!SpawnWindow()) Service<IWindowManager>().ShowWindow(WindowType::SpawnMenuWindow);
}

void UpdateCategoryButtons() {
  if (SpawnMenuWindow* window = SpawnWindow()) window->ForceUpdateView();
}

void UpdateWorkshopButton() {
  if (SpawnMenuWindow* window = SpawnWindow()) window->UpdateWorkshopButton();
}

void ForceHide() {
  if (SpawnMenuWindow* window = SpawnWindow()) window->ForceHide();
}

void AddMode() {
  // The item has to be in the catalogue before the redraw. Without a window nothing is lost, since
  // the next menu adds every mod in `modedObjects` as it is created.
  if (SpawnMenuWindow* window = SpawnWindow()) window->elementsController->AddLastMode();
  UpdateCategoryButtons();
}

float TargetScale() {
  const SpawnMenuWindow* window = SpawnWindow();
  return window ? window->ComponentTargetScale() : 1;
}

std::vector<std::string> GetList(bool mustBeActivated, const std::string& path, const std::string& filter) {
  std::vector<std::string> names;
  for (const Path& file : ListFiles(path.empty() ? Service<DataFolder>().PathOf("Mods") : Path(path), ".kavmod")) {
    const std::string name = file.filename();
    // Only the part before the first dot is compared: "Red.Car.kavmod" matches "red" but not
    // "car". An empty filter matches every name.
    const bool matches = LowerCase(BeforeFirstDot(name)).find(LowerCase(filter)) != std::string::npos;
    // The name is tested first, so files that do not match are never opened. The extension stays
    // in the result.
    if (matches && IsListedMod(file, mustBeActivated)) names.push_back(name);
  }
  return names;
}

}  // namespace kavit::SpawnMenuController
