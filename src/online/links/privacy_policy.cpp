/*
 * Opens a confirmation window one step after the start while the acceptance flag is unset;
 * accepting sets the flag, saves the settings and destroys the window.
 */
#include "online/links/privacy_policy.h"

#include "core/global_setting.h"
#include "engine/scene/template.h"
#include "ui/settings/settings_data.h"

namespace kavit {

Routine OpenPrivacyPolicy::OpenUnlessAccepted() {
  co_await NextStep();
  if (!GlobalSetting::Instance().settings->privacyPolicy) Instantiate(*confirmWindow, {.parent = &Owner()});
}

void ApplyPrivacyPolicy::Apply() {
  SettingsData& settings = *GlobalSetting::Instance().settings;
  settings.privacyPolicy = true;
  settings.SaveVolume();
  Owner().Destroy();
}

}  // namespace kavit
