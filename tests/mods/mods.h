/*
 * Helpers for tests that need mods: an unedited record of a type to start from, mod text put into
 * the data folder, and a fresh run of the loader, after which the spawn list tells what came in. A
 * test writes first, then loads, then looks at the names.
 */
#pragma once

#include "engine/platform/data_folder.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_packer.h"
#include "play/play.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

/// A holder that is switched off, as the editor's is.
inline Object& NewPreview() {
  Object& preview = CurrentScene().Create("Preview");
  preview.SetActive(false);
  return preview;
}

/// The record of an unchanged base.
inline ModObjectN BaseMod(ModType type, const std::string& name = "Base") {
  return ModPacker::Pack(ModPacker::NewObject(type, NewPreview()), {.objectMode = type, .fileName = name});
}

inline void WriteModText(std::string_view fileName, std::string_view text) {
  Service<DataFolder>().Write(ModPath(fileName), text);
}

inline void LoadAllMods(Player& player) {
  ModLoader::Instance().LoadList();
  // Loading goes on over frames, so the game has to run meanwhile. On a timeout ASSERT_TRUE leaves
  // only this helper, and the calling test goes on.
  ASSERT_TRUE(player.WaitUntil([] { return !ModLoader::Instance().IsLoading(); }));
}

inline std::vector<std::string> LoadedMods() {
  std::vector<std::string> names;
  for (const ModedObject& mod : SpawnButtonsList::Instance().modedObjects) names.push_back(mod.name);
  return names;
}

}  // namespace kavit
