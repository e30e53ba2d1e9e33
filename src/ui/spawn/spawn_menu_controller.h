#pragma once

#include <string>
#include <vector>

/// The way to the one spawn menu. While there is none, whatever would act on it does nothing.
namespace kavit::SpawnMenuController {

/// Opens the spawn menu, unless it exists.
void Initialize();
/// Redraws it after a change of the catalogue.
void UpdateCategoryButtons();
void UpdateWorkshopButton();
/// Slides its panel away.
void ForceHide();
/// Lists the mod that was loaded last.
void AddMode();
/// -1 while the menu spawns things mirrored, else 1.
float TargetScale();

/// The names of the readable mod files in a folder (empty: the player's mods) whose name contains `filter`, in any
/// case.
std::vector<std::string> GetList(bool mustBeActivated, const std::string& path = {}, const std::string& filter = {});

}  // namespace kavit::SpawnMenuController
