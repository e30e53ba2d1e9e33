/*
 * Puts a question before replacing an existing mod and before dropping unsaved changes, and goes
 * straight ahead when neither is at stake. The answers look the editor up when they run.
 */
#include "mods/editor/check_object_before_save.h"

#include "mods/editor/mod_menu_global_settings.h"
#include "ui/windows/open_confirmation.h"

namespace kavit {

void CheckObjectBeforeSave::OnCreate() {
  overwriteQuestion->confirmEvent = [] { ModMenuGlobalSettings::Instance().Save(); };
  discardQuestion->confirmEvent = [] { ModMenuGlobalSettings::Instance().DestroyObject(); };
}

void CheckObjectBeforeSave::Check() {
  auto& editor = ModMenuGlobalSettings::Instance();
  // Comes first, so that Exists and Save see the applied state.
  editor.ApplyEditor();
  if (!ModPacker::Exists(editor)) return editor.Save();
  overwriteQuestion->confirmationText = "There is already a mod named \"" + editor.fileName + "\". Replace it?";
  overwriteQuestion->Open();
}

void CheckObjectBeforeSave::Leave() {
  auto& editor = ModMenuGlobalSettings::Instance();
  editor.HasUnsavedChanges() ? discardQuestion->Open() : editor.DestroyObject();
}

}  // namespace kavit
