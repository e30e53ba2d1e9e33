/*
 * Lists the mods of the folder row by row and switches them on or off. `GetList` starts the
 * routine `AddRows`, which reads one file at a time through `FileWork` and hands each readable mod
 * to `addRow`.
 */
#include "mods/lists/get_mods_list.h"

#include "engine/log.h"
#include "engine/strings.h"
#include "mods/format/file_work.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_decoder.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr int kFilesPerFrame = 2;

/// Without an icon if it cannot be read.
ListedMod ReadForList(const Path& file) {
  const std::optional<ModHeader> mod = ReadModHeader(file);
  return mod ? ListedMod{file.filename(), file.stem(), DecodeModIcon(*mod), mod->isActivated} : ListedMod();
}

}  // namespace

void GetModsList::GetList(const std::string& filter) {
  // Stopped before the rows are removed, or the old listing would go on adding its own to the new
  // list.
  listing.Cancel();
  container->DestroyChildren();
  listing = Start(AddRows(LowerCase(filter)));
}

Routine GetModsList::AddRows(std::string filter) {
  int filesRead = 0;
  for (const std::string& fileName : ListModFiles()) {
    const Path file = ModsFolder() / fileName;
    if (LowerCase(file.stem()).find(filter) == std::string::npos) continue;
    // `file` is captured by value, since a large file is read on another thread.
    FileWork<ListedMod> reading(file, [file] { return ReadForList(file); });
    while (!reading.IsReady()) co_await NextFrame();
    if (const ListedMod mod = reading.Take(); mod.icon) addRow(*container, mod);
    // Files that turn out unreadable count as well, because reading them took time too.
    if (++filesRead % kFilesPerFrame == 0) co_await NextFrame();
  }
}

bool ChangeActivation(const std::string& fileName, bool isActivated) {
  try {
    // The file comes first: if it cannot be changed, the spawn menu stays as it was. Loading is
    // merely queued below, so true does not mean that the mod has loaded.
    SetModActivated(fileName, isActivated);
  } catch (const std::runtime_error& error) {
    Log::Warning("{} was not switched: {}", fileName, error.what());
    TellPlayer(error.what());
    return false;
  }
  ModLoader& loader = ModLoader::Instance();
  isActivated ? loader.LoadModeByName(fileName) : loader.Unload(fileName);
  return true;
}

}  // namespace kavit
