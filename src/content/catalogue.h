#pragma once

#include <vector>

namespace kavit {

class Template;
struct SpawnButtonsSO;

/// The tabs, categories and items of the spawn menu, before saves and mods are added.
SpawnButtonsSO BuiltInSpawnMenu();
/// The same things by the numbers that saves use: `ObjectCatalogue::objectsIDs`.
std::vector<const Template*> SaveIndex();

}  // namespace kavit
