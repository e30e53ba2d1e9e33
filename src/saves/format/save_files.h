#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "saves/format/save_records.h"

namespace kavit {

inline constexpr std::string_view kSavesFolder = "Saves";
inline constexpr std::string_view kSaveExtension = ".kavsave";
inline constexpr std::string_view kAutoSaveName = "AutoSave";
inline constexpr std::string_view kCopyName = "Copy";

/// The name with its extension.
std::string SaveFileName(std::string_view name);
/// Whether the game keeps the save of that name for itself, and so does not list it.
bool IsReservedSaveName(std::string_view name);
/// The full path. Throws `FileError` unless `fileName` is one plain file name.
Path SavePath(std::string_view fileName);

// These throw a `std::runtime_error` whose text is fit to show to the player.

/// All of a save. Its version and size are checked, but not what its records say.
SaveObjectDataContainer ReadSave(const Path& file);
SaveObjectDataContainer ParseSave(std::string_view text);
/// Only the icon, version and map name are sure to be filled. Its cost does not grow with the save.
SaveObjectDataContainer ReadSaveHeading(const Path& file);
/// Into the saves folder. Refuses a save that would be too large to read again.
void WriteSave(std::string_view name, const SaveObjectDataContainer& save);

/// Empty if the save has no sound icon.
Sprite SaveIcon(const SaveObjectDataContainer& save);

}  // namespace kavit
