/*
 * Registers one repeating timer at start; each firing reads the setting afresh, so switching it on
 * or off counts from the next firing.
 */
#include "saves/scene/auto_save_controller.h"

#include "core/global_setting.h"
#include "saves/scene/save_system.h"
#include "ui/settings/settings_data.h"

namespace kavit {

void AutoSaveController::OnStart() {
  Every(autoSaveIntervalInMinutes * 60, [] {
    const GlobalSetting& global = GlobalSetting::Instance();
    if (global.settings->AutoSaveEveryMin) global.saveSystem->SaveScene();
  });
}

}  // namespace kavit
