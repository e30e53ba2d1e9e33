/*
 * Runs the dialog through two subscriptions made at start: one refreshes the note as the name
 * changes, the other saves when an edit ends with Enter. ApplySave then either keeps the dialog
 * open with a reason in `note`, or logs, calls `onSaved` and destroys the dialog's object.
 */
#include "saves/scene/save_file_name_apply.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/global_setting.h"
#include "engine/platform/input.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/text/utf8.h"
#include "online/achievements/achievement_counter.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

/// Control and format characters.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0xad || (c >= 0x200b && c <= 0x200f) ||
         (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) || c == 0xfeff;
}

// Strips invisible characters from both ends, then compares without regard to ASCII case. "CoPy"
// after a zero-width space matches; "copy" with an ordinary space behind it does not.
bool ReadsAsCopy(std::string_view name) {
  std::u32string letters = DecodeUtf8(name);
  while (!letters.empty() && IsInvisible(letters.back())) letters.pop_back();
  letters.erase(letters.begin(), std::ranges::find_if_not(letters, IsInvisible));
  return std::ranges::equal(letters, std::u32string_view(U"copy"), [](char32_t typed, char32_t small) {
    return typed == small || typed == small - 'a' + 'A';
  });
}

constexpr std::string_view kReservedNote = "The game keeps that name for its own saves.";

bool EnterWasPressed() {
  return std::ranges::any_of(Service<Input>().Keystrokes(),
                             [](const Keystroke& stroke) { return stroke.chord.key == Key::Enter; });
}

}  // namespace

void SaveFileNameApply::OnStart() {
  text->onValueChanged.Subscribe(*this, [this](const std::string& name) {
    // Tested first, so a reserved name is never announced as one that can be replaced.
    if (IsReservedSaveName(name)) {
      note = kReservedNote;
    } else {
      note = SaveSystem::IsSaveExists(SaveFileName(name)) ? "This replaces the save of that name." : "";
    }
  });
  text->onEndEdit.Subscribe(*this, [this](const std::string&) {
    // The end of an edit is not enough by itself; without Enter among the keystrokes nothing is
    // saved.
    if (EnterWasPressed()) ApplySave();
  });
  text->Focus();
}

void SaveFileNameApply::ApplySave() {
  // Stops a further call after a successful save from saving again.
  if (Destroyed()) return;
  GlobalSetting& global = GlobalSetting::Instance();
  if (ReadsAsCopy(text->text)) CountAchievement("achievement9");
  global.saveName = text->text;
  // The game writes over those by itself and lists neither, so a save by that name would be lost.
  if (IsReservedSaveName(global.saveName)) {
    note = fmt::format("Not saved. {}", kReservedNote);
    WarnPlayer(note);
    text->Focus();
    return;
  }
  if (!global.saveSystem->SaveSelectionOr(target, global.saveName)) {
    note = global.saveSystem->lastFailure;
    text->Focus();  // The press of the button took it, and the player's next move is to type.
    return;
  }
  global.logger->Log("Saved as " + global.saveName);
  // Called before Destroy, while the dialog is still there.
  if (onSaved) onSaved();
  Owner().Destroy();
}

}  // namespace kavit
