/*
 * Opens a mod file as an object for the editor, and saves such an object as a file. Both ways go
 * through `DecodeMod`: opening builds the object from its result, and saving runs it only to see
 * whether it throws. Failures are logged, told to the player and returned as null or false.
 */
#include "mods/packing/mod_packer.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/template.h"
#include "machines/weapons/guns/gun.h"
#include "mods/format/mod_files.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_decoder.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "ui/log/logger.h"

namespace kavit::ModPacker {
namespace {

void CountAchievements(const Object& object) {
  CountAchievement("achievement10");
  if (const auto* gun = object.Get<Gun>(); gun && gun->damage < 0) CountAchievement("achievement13");
}

std::string FileNameOf(const ModFileData& data) { return data.fileName + std::string(kModExtension); }

}  // namespace

Object& NewObject(ModType type, Object& preview) {
  Object& object = Instantiate(*ModContent::Instance().Base(type).forEditing, {.parent = &preview});
  if (auto* gun = object.Get<Gun>()) gun->TakeTemplateColors();
  return object;
}

Object* ConvertJsonToObject(std::string_view fileName, Object& preview, ModFileData& data) {
  ModObjectN record;
  DecodedMod mod;
  // All that is expected to fail happens in this block, before an object is made and before `data`
  // is touched.
  try {
    const std::string text = ReadTextFile(ModPath(fileName));
    StatisticManagerController::SendSizeEvent("ModSize", text.size());
    record = ParseMod(text);
    mod = DecodeMod(record, fileName, ModContent::Instance());
  } catch (const std::runtime_error& error) {
    Log::Warning("{} cannot be opened: {}", fileName, error.what());
    TellPlayer("Mod is corrupted");
    return nullptr;
  }

  Object& object = NewObject(mod.modType, preview);
  mod.ApplyTo(object);
  if (const auto* gun = object.Get<Gun>()) {
    // The clip is taken after `ApplyTo`, so it is the one that the gun now plays. `PackSound`
    // compares it later to tell whether the sound was changed.
    auto& sound = object.Add<StoredSound>();
    sound.clip = gun->shootSound->clip;
    // `DecodeMod` only read the record, so the letters are still whole and can be moved out.
    sound.letters = std::move(record.modFirearms[0].sound);
  }
  CountAchievements(object);
  data = {mod.modType, Path(fileName).stem(), record.type, record.category, record.customCategory, mod.icon};
  return &object;
}

bool Exists(const ModFileData& data) {
  // The name is checked first, so a name that is not plain is not looked up on disk.
  return IsPlainFileName(FileNameOf(data)) && FileExists(ModPath(FileNameOf(data)));
}

bool ConvertObjectToJson(const Object& object, const ModFileData& data) {
  // An empty name leaves just the extension, which starts with a dot and is refused below.
  const std::string fileName = FileNameOf(data);
  try {
    // Lists show a name up to its first dot.
    if (fileName.starts_with('.') || !IsPlainFileName(fileName)) throw ModError("A file cannot have this name");
    Log::Info("Started converting");
    const ModObjectN record = Pack(object, data);
    // What could not be opened again must not replace a good file.
    DecodeMod(record, fileName, ModContent::Instance());
    WriteModFile(fileName, record);
  } catch (const std::runtime_error& error) {
    Log::Warning("{} was not saved: {}", fileName, error.what());
    TellPlayer(fmt::format("Not saved. {}", error.what()));
    return false;
  }
  // This waits until the file is written, so a failed save leaves the loaded mod in the spawn
  // menu.
  ModLoader::Instance().Unload(fileName);
  CountAchievements(object);
  Log::Info("Ended converting");
  TellPlayer("Saved");
  return true;
}

void ClearTempFiles() {
  std::error_code skipped;
  // With an error code, a file that cannot be removed is passed over instead of throwing.
  for (const Path& file : ListFiles(Service<DataFolder>().PathOf("Temp"))) std::filesystem::remove(file, skipped);
}

}  // namespace kavit::ModPacker
