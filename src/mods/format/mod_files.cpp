/*
 * Finds, checks and changes the mod files in the player's folder. Paths made from a bare name go
 * through `ModPath`, and writing goes through `DataFolder`. The two functions that examine a file
 * answer empty or false when it cannot be read, while those that write let the exception reach the
 * caller.
 */
#include "mods/format/mod_files.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/json_record.h"
#include "engine/scene/services.h"
#include "engine/strings.h"

namespace kavit {

Path ModsFolder() { return Service<DataFolder>().PathOf("Mods"); }

Path ModPath(std::string_view fileName) { return Service<DataFolder>().FileIn(ModsFolder(), fileName); }

std::vector<std::string> ListModFiles() {
  std::vector<std::string> names;
  for (const Path& file : ListFiles(ModsFolder(), kModExtension)) names.push_back(file.filename());
  return names;
}

std::optional<ModHeader> ReadModHeader(const Path& file) {
  try {
    return ReadRecord<ModHeader>(ReadTextFile(file));
  } catch (const std::runtime_error&) {
    return {};
  }
}

bool IsModFile(const Path& file) {
  try {
    const ModObjectN mod = ParseMod(ReadTextFile(file));
    // An old file passes too, as `ParseMod` has given it a part by now. The picture is not decoded
    // here.
    return !mod.type.empty() && !mod.parts.empty() && !mod.parts.front().mainTexture.empty();
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string ModId(const ModHeader& mod, std::string_view fileName) {
  // "Crate.v2.kavmod" without an id gives "Crate".
  return mod.uniqueId.empty() ? BeforeFirstDot(fileName) : mod.uniqueId;
}

void WriteModFile(std::string_view fileName, const ModObjectN& mod) {
  const std::string text = WriteRecord(mod);
  // Checked before writing, so a mod that is too large leaves an existing file untouched.
  if (text.size() > kLargestFile) throw FileError("The mod is too large");
  Service<DataFolder>().Write(ModPath(fileName), text);
}

void SetModActivated(std::string_view fileName, bool isActivated) {
  const Path path = ModPath(fileName);
  // Edited as plain JSON, because going through `ModObjectN` would lose fields that it does not
  // know.
  Json mod = Json::Parse(ReadTextFile(path));
  if (!mod.IsObject()) throw JsonError("The text is not a JSON object");
  mod.Set("isActivated", isActivated);
  Service<DataFolder>().Write(path, mod.Dump());
}

}  // namespace kavit
