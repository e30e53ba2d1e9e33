/*
 * Listens to the loader first and then has it load the whole folder, so that no event of that run
 * is missed. Each frame it opens or shuts the log menu by a countdown that loading keeps refilled.
 */
#include "mods/loading/mod_loader_panel.h"

#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "mods/loading/mod_loader.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

/// So that a load of one frame does not flash by.
constexpr float kLingerSeconds = 1;

}  // namespace

void ModLoaderPanel::OnStart() {
  ModLoader& loader = ModLoader::Instance();
  loader.onLog.Subscribe(*this,
                         [this](const std::string& line) { olderLine->text = std::exchange(newerLine->text, line); });
  loader.onFile.Subscribe(*this, [this](const std::string& fileName, const Sprite& picture) {
    logText->text = fileName;
    icon->sprite = picture;
  });
  loader.LoadList();
}

void ModLoaderPanel::Update() {
  // The count runs down only once the loader is idle.
  secondsToStay = ModLoader::Instance().IsLoading() ? kLingerSeconds : secondsToStay - Time::RealDelta();
  if (logsMenu->IsOpened() != (secondsToStay > 0)) logsMenu->Toggle();
}

}  // namespace kavit
