#pragma once

#include <functional>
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
/// Hands each thing's record over to be written, in the order of the file.
using ThingRecords = std::function<void(const std::function<void(const SaveObjectsContainer&)>& write)>;
/// Into the saves folder, with the heading of `save`, whose list of things is empty, and the things that
/// `recordThings` hands over: each is written as it comes and can then be let go, so that neither the records nor the
/// text of thousands are ever held whole. Refuses a save that would be too large to read again.
void WriteSave(std::string_view name, const SaveObjectDataContainer& save, const ThingRecords& recordThings);

/// Empty if the save has no sound icon.
Sprite SaveIcon(const SaveObjectDataContainer& save);

}  // namespace kavit
