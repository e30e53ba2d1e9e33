#include "mods/lists/get_mods_list.h"

#include "engine/log.h"
#include "engine/strings.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_decoder.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr int kFilesPerFrame = 3;

}  // namespace

void GetModsList::GetList(const std::string& filter) {
  listing.Cancel();
  container->DestroyChildren();
  listing = Start(AddRows(LowerCase(filter)));
}

Routine GetModsList::AddRows(std::string filter) {
  int filesRead = 0;
  for (const std::string& fileName : ListModFiles()) {
    const std::string name = Path(fileName).stem();
    if (LowerCase(name).find(filter) == std::string::npos) continue;
    if (const std::optional<ModHeader> mod = ReadModHeader(ModsFolder() / fileName))
      if (const Sprite icon = DecodeModIcon(*mod)) addRow(*container, {fileName, name, icon, mod->isActivated});
    if (++filesRead % kFilesPerFrame == 0) co_await NextFrame();
  }
}

bool ChangeActivation(const std::string& fileName, bool isActivated) {
  try {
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
