/*
 * Takes a save or mod from outside into the game in two steps. The file is first copied to the
 * "Temp" folder under its decoded name, then the copy is read in full as proof that the game can
 * use it, and the dialog opens with its icon. Adding writes that copy to the saves or mods.
 * `fileTMPPath` ties the steps together: its extension decides between save and mod, and its name
 * is the final one. `ShowAddFileWindow` may therefore be called only after `CopyIntentFileToTMP`
 * has returned true.
 */
#include "saves/files/intent_controller.h"

#include <fmt/format.h>

#include <charconv>

#include "core/game_controller.h"
#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "mods/format/mod_files.h"
#include "mods/lists/get_mods_list.h"
#include "mods/loading/mod_loader.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_decoder.h"
#include "online/analytics/statistic_manager_controller.h"
#include "saves/format/save_files.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

// A file that is shown within this time is taken to be what started the game.
constexpr double kJustStartedSeconds = 5;

/// A percent sign without two hexadecimal digits after it stays as it is.
std::string DecodePercentEscapes(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    uint8_t byte = 0;
    // Both digits must be read for an escape: "%4G" stops after one and stays as it is, and so
    // does a "%" at the very end.
    const bool isEscape =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    decoded += isEscape ? char(byte) : text[i];
    // Steps over the digits, so text is decoded only once: "%2541" gives "%41", not "A".
    if (isEscape) i += 2;
  }
  return decoded;
}

void CheckName(const std::string& name) {
  if (!IsPlainFileName(name)) throw FileError("That name cannot be used for a file");
  const Path extension = Path(name).extension();
  Log::Info("fileExtension:{}", extension.string());
  if (extension != kSaveExtension && extension != kModExtension)
    throw FileError(fmt::format("\"{}\" is neither a save ({}) nor a mod ({})", name, kSaveExtension, kModExtension));
  // Only for saves; a mod may carry such a name, as it goes to another folder.
  if (extension == kSaveExtension && IsReservedSaveName(Path(name).stem().native()))
    throw FileError(fmt::format("The game keeps the name \"{}\" for itself. Rename the file first", name));
}

// Each reads the whole file, returns its icon, and throws if the game could not use it.

Sprite CheckSave(const Path& file) {
  const SaveObjectDataContainer save = ReadSave(file);
  // `ParseSave` gives no things at all if even one of them cannot be read, so a partly damaged
  // save is turned down here too.
  if (save.saveObjectContainers.empty()) throw std::runtime_error("It holds no things");
  return SaveIcon(save);
}

Sprite CheckMod(const Path& file) {
  if (!IsModFile(file)) throw std::runtime_error("It is not a mod");
  const ModObjectN mod = ParseMod(ReadTextFile(file));
  // The mod is decoded whole, though only the icon is kept, as that shows whether it can be.
  return DecodeMod(mod, file.filename().native(), ModContent::Instance()).icon;
}

Routine RefreshModData() {
  if (GameController::Instance().currentSceneType == SceneType::FileManager) co_return;
  ModLoader::Instance().LoadList();
  while (ModLoader::Instance().IsLoading()) co_await NextFrame();
  // Looked up after the wait, as the lists on screen may have changed over those frames.
  for (GetModsList* list : CurrentScene().FindAll<GetModsList>()) list->GetList();
}

void SendEvent(std::string_view event, const std::vector<std::string>& params) {
  StatisticManagerController::SendEventWithParams(event, params);
}

}  // namespace

bool IntentController::CopyIntentFileToTMP(const Path& file) {
  try {
    // Decoded before the check, so that "%2F" is judged as the slash it becomes.
    const std::string name = DecodePercentEscapes(file.filename().native());
    CheckName(name);
    const Bytes content = ReadFile(file);
    if (content.empty()) throw FileError(fmt::format("\"{}\" is empty", name));
    // Depends on the name alone, so a second file of the same name takes the place of the first
    // copy.
    fileTMPPath = Service<DataFolder>().FileIn("Temp", name);
    Service<DataFolder>().Write(fileTMPPath, content);
    Log::Info("CopyComplete:{} : {}", fileTMPPath.string(), content.size());
    return true;
  } catch (const FileError& error) {
    TellPlayer(error.what());
    Owner().Destroy();
    return false;
  }
}

void IntentController::ShowAddFileWindow() {
  SendEvent("intent_app_start", {fileTMPPath.filename(), fileTMPPath.extension()});
  try {
    fileIconImage->sprite = IsMod() ? CheckMod(fileTMPPath) : CheckSave(fileTMPPath);
  } catch (const std::runtime_error& error) {
    ReportFailure(error.what());
    // An earlier dialog for the same name must not add it either.
    std::error_code ignored;
    std::filesystem::remove(fileTMPPath, ignored);
    return Owner().Destroy();
  }
  windowLabel->text = IsMod() ? "Do you want to add this mod to game?" : "Do you want to add this save to game?";
  fileNameLabel->text = fileTMPPath.stem();
  warningLabel->Owner().SetActive(FileExists(Target()));
  for (const Ref<Object>& part : {addAndExitButton, startedNote})
    part->SetActive(Time::RealNow() < kJustStartedSeconds);

  CanvasGO->SetActive(true);
  // Set before the tween's first step, so the window is not seen at full size for a moment.
  ModalGO->SetLocalScale(Vec2(0));
  scaling = Tween({.seconds = lerpTime, .time = TimeBase::Real}, [this](float t) { ModalGO->SetLocalScale(Vec2(t)); });
}

bool IntentController::IsMod() const { return fileTMPPath.extension() == kModExtension; }

Path IntentController::Target() const {
  return IsMod() ? ModPath(fileTMPPath.filename().native()) : SavePath(fileTMPPath.filename().native());
}

void IntentController::Add(bool thenExit) {
  // The buttons can still be clicked while the window shrinks, and a second click would write and
  // report again.
  if (closing) return;
  try {
    Service<DataFolder>().Write(Target(), ReadFile(fileTMPPath));
  } catch (const FileError& error) {
    ReportFailure(error.what());
    // Does not exit even if that was asked for, so the player gets to see why the file was not
    // added.
    return Close(false);
  }
  Log::Info("File copied to: {}", Target().string());
  const std::string_view where = IsMod() ? "mods" : "saves, and is listed once you next open a map";
  TellPlayer(fmt::format("\"{}\" was added to your {}", fileTMPPath.stem().string(), where));
  SendEvent("intent_added_success", {fileTMPPath.stem(), fileTMPPath.extension(), thenExit ? "Close" : "Add"});
  // Run by the `GameController`, since this dialog is destroyed while the mods may still be
  // loading.
  GameController::Instance().Start(RefreshModData());
  Close(thenExit);
}

void IntentController::Close(bool thenExit) {
  // Tests and sets the flag in one step, so only the first call has an effect.
  if (std::exchange(closing, true)) return;
  const auto finish = [this, thenExit] {
    if (thenExit) Service<Window>().RequestClose();
    Owner().Destroy();
  };
  // Otherwise the opening tween, if still running, would go on setting the scale against the
  // closing one.
  scaling.Cancel();
  // Shrinks from the scale reached so far: closed at 0.4, the window is at 0.2 halfway through and
  // does not jump to full size. The exit and the destruction wait for the end.
  Tween({.seconds = lerpTime, .time = TimeBase::Real, .onDone = finish},
        [this, from = ModalGO->LocalScale()](float t) { ModalGO->SetLocalScale(from * (1 - t)); });
}

void IntentController::ReportFailure(const std::string& reason) const {
  WarnPlayer(fmt::format("\"{}\" cannot be added. {}", fileTMPPath.filename().string(), reason));
  SendEvent("intent_added_fail", {fileTMPPath.filename(), fileTMPPath.extension()});
}

}  // namespace kavit
