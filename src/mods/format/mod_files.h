#pragma once

#include <optional>

#include "engine/platform/files.h"
#include "mods/format/mod_records.h"

// The player's folder of mods. A `fileName` has its extension, as in "Crate.kavmod".

namespace kavit {

inline constexpr std::string_view kModExtension = ".kavmod";

Path ModsFolder();
/// Throws `FileError` unless it is one plain file name.
Path ModPath(std::string_view fileName);
/// Sorted, whether they can be read or not.
std::vector<std::string> ListModFiles();

/// Of either layout. Empty if the file cannot be read or is not JSON.
std::optional<ModHeader> ReadModHeader(const Path& file);
/// Whether a file from anywhere is a mod at all: JSON with a tab and a part that has a picture.
bool IsModFile(const Path& file);
/// What saves know the mod by: its `uniqueId`, or else its name.
std::string ModId(const ModHeader& mod, std::string_view fileName);

/// Replaces any file of that name. Throws `FileError`.
void WriteModFile(std::string_view fileName, const ModObjectN& mod);
/// Changes nothing else in the file. Throws `FileError` or `JsonError`.
void SetModActivated(std::string_view fileName, bool isActivated);

}  // namespace kavit
