#include "mods/loading/mod_loader.h"

#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/strings.h"
#include "mods/format/mod_files.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_decoder.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_controller.h"

namespace kavit {
namespace {

/// After this much work, the rest of a file waits for the next frame.
constexpr size_t kPixelsPerFrame = 200'000, kTextPerFrame = 200'000;

/// Templates of unloaded mods. A button or a ghost may still point to one, so they last until the scene ends.
struct RetiredTemplates {
  std::vector<std::unique_ptr<Template>> all;
};

void Retire(std::unique_ptr<Template> thing) {
  SpawnButtonsList::Instance().RemoveMod(*thing);
  auto* retired = FindService<RetiredTemplates>();
  (retired ? *retired : SceneServices().Add<RetiredTemplates>()).all.push_back(std::move(thing));
}

bool IsTab(const std::string& name) {
  return std::ranges::count(SpawnButtonsList::Instance().BuiltIn(), name, &SpawnButtonList::name) > 0;
}

}  // namespace

ModLoader::ModLoader() = default;
ModLoader::~ModLoader() = default;

void ModLoader::LoadList() {
  for (auto& [fileName, thing] : std::exchange(templates, {})) Retire(std::move(thing));
  SpawnMenuController::UpdateCategoryButtons();
  for (std::string& fileName : ListModFiles()) {
    const bool isWaiting = std::ranges::count(queue, fileName, &Request::fileName) > 0;
    if (!isWaiting) Enqueue({.fileName = std::move(fileName), .jsonFailure = "Broken JSON!"});
  }
}

void ModLoader::LoadModeByName(std::string fileName, Callback callback) {
  Enqueue({.fileName = std::move(fileName), .callback = std::move(callback), .jsonFailure = "JSON error"});
}

void ModLoader::Unload(const std::string& fileName) {
  auto loaded = templates.extract(fileName);
  if (!loaded) return;
  Retire(std::move(loaded.mapped()));
  SpawnMenuController::UpdateCategoryButtons();
}

void ModLoader::Enqueue(Request request) {
  queue.push_back(std::move(request));
  if (!loading.Running()) loading = Start(LoadMods());
}

Routine ModLoader::LoadMods() {
  for (filesDone = 0; !queue.empty(); ++filesDone) {
    co_await NextFrame();
    co_await Load(queue.front());
    const Request done = std::move(queue.front());
    queue.pop_front();
    if (done.callback) Guarded(*this, [&] { done.callback(done.loaded); });
  }
}

Routine ModLoader::Load(Request& request) {
  const std::string& fileName = request.fileName;
  std::string_view failure = request.jsonFailure;
  try {
    onFile.Raise(fileName, {});
    onLog.Raise("Reading file");
    const std::string text = ReadTextFile(ModPath(fileName));
    const ModObjectN record = ParseMod(text);
    if (!record.isActivated) co_return;
    if (text.size() > kTextPerFrame) co_await NextFrame();

    ModDecoder decoder(record, fileName);
    std::string_view progress;
    for (size_t pixelsBefore = 0; !decoder.Done(); decoder.DecodeNext()) {
      if (decoder.PixelsDecoded() - pixelsBefore > kPixelsPerFrame) {
        co_await NextFrame();
        pixelsBefore = decoder.PixelsDecoded();
      }
      const ModDecoder::Stage& stage = decoder.NextStage();
      if (std::exchange(progress, stage.progress) != stage.progress) onLog.Raise(std::string(progress));
      failure = record.IsOldLayout() ? stage.failure : "";
    }
    if (!IsTab(record.type)) co_return OnCorruptedFile(fileName, "Unknown type: " + record.type, "No such tab");
    Add(fileName, record, decoder.Finish());
    request.loaded = true;
  } catch (const std::runtime_error& error) {
    OnCorruptedFile(fileName, failure, error.what());
  }
}

void ModLoader::Add(const std::string& fileName, const ModHeader& header, DecodedMod mod) {
  Unload(fileName);
  ModedObject entry{.name = BeforeFirstDot(fileName),
                    .id = mod.id,
                    .category = header.category,
                    .customCategory = LowerCase(header.customCategory),
                    .type = header.type,
                    .icon = mod.icon};
  auto& thing = templates[fileName];
  thing = std::make_unique<Template>(entry.name, [mod = std::move(mod)](Scene& scene) -> Object& {
    Object& base = ModContent::Instance().Base(mod.modType).thing->recipe(scene);
    mod.ApplyTo(base);
    return base;
  });
  entry.object = thing.get();
  SpawnButtonsList::Instance().modedObjects.push_back(entry);
  SpawnMenuController::AddMode();
  onFile.Raise(fileName, entry.icon);
  onLog.Raise("Done");
}

void ModLoader::OnCorruptedFile(const std::string& fileName, std::string_view message, std::string_view cause) {
  constexpr size_t kLongestMessage = 80;  // It may quote the file.
  message = message.substr(0, kLongestMessage);
  CountAchievement("achievement5");
  StatisticManagerController::SendEventWithParam("CorruptedMod", message);
  const std::string line = fmt::format("{} is corrupted! {}", fileName, message);
  Log::Warning("{} ({})", line, cause);
  onCorrupted.Raise(line);
}

}  // namespace kavit
