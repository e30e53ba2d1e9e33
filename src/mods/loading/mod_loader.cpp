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
#include "ui/log/logger.h"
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

struct ModLoader::OpenFile {
  OpenFile(std::string_view text, std::string_view fileName) : record(ParseMod(text)), decoder(record, fileName) {}

  const ModObjectN record;
  ModDecoder decoder;
};

ModLoader::ModLoader() = default;
ModLoader::~ModLoader() = default;

void ModLoader::LoadList() {
  for (auto& [fileName, thing] : std::exchange(templates, {})) Retire(std::move(thing));
  SpawnMenuController::UpdateCategoryButtons();
  for (std::string& fileName : ListModFiles()) {
    const bool isWaiting = std::ranges::count(queue, fileName, &Request::fileName) > 0;
    if (!isWaiting) Enqueue({.fileName = std::move(fileName), .failure = "Broken JSON!"});
  }
}

void ModLoader::LoadModeByName(std::string fileName, Callback callback) {
  Enqueue({.fileName = std::move(fileName), .callback = std::move(callback), .failure = "JSON error"});
}

void ModLoader::Unload(const std::string& fileName) {
  // Its file has changed, so what has been read of it is void.
  if (IsLoading() && queue.front().fileName == fileName) open.reset();
  auto loaded = templates.extract(fileName);
  if (!loaded) return;
  Retire(std::move(loaded.mapped()));
  SpawnMenuController::UpdateCategoryButtons();
}

void ModLoader::FinishLoading() {
  while (IsLoading()) DoOneFrameOfWork();
}

void ModLoader::Enqueue(Request request) {
  if (queue.empty()) filesDone = 0;
  queue.push_back(std::move(request));
  if (!loading.Running()) loading = Start(LoadMods());
}

Routine ModLoader::LoadMods() {
  while (IsLoading()) {
    co_await NextFrame();
    if (IsLoading()) DoOneFrameOfWork();
  }
}

void ModLoader::DoOneFrameOfWork() {
  Request& request = queue.front();
  Outcome outcome = Outcome::LeftOut;
  try {
    outcome = Continue(request);
  } catch (const std::runtime_error& error) {
    OnCorruptedFile(request.fileName, request.failure, error.what());
  }
  if (outcome == Outcome::Unfinished) return;

  const Callback callback = std::move(request.callback);
  open.reset();
  queue.pop_front();
  ++filesDone;
  if (callback) Guarded(*this, [&] { callback(outcome == Outcome::Loaded); });
}

ModLoader::Outcome ModLoader::Continue(Request& request) {
  if (!open) {
    onLog.Raise("Reading file");
    const std::string text = ReadTextFile(ModPath(request.fileName));
    open = std::make_unique<OpenFile>(text, request.fileName);
    if (!open->record.isActivated) return Outcome::LeftOut;
    if (text.size() > kTextPerFrame) return Outcome::Unfinished;
  }
  if (!DecodeSome(request)) return Outcome::Unfinished;
  if (!IsTab(open->record.type)) {
    OnCorruptedFile(request.fileName, "Unknown type: " + open->record.type, "No such tab");
    return Outcome::LeftOut;
  }
  Add(request.fileName);
  return Outcome::Loaded;
}

/// Returns whether all is decoded.
bool ModLoader::DecodeSome(Request& request) {
  ModDecoder& decoder = open->decoder;
  const size_t enough = decoder.PixelsDecoded() + kPixelsPerFrame;
  for (std::string_view progress; !decoder.Done() && decoder.PixelsDecoded() < enough; decoder.DecodeNext()) {
    const ModDecoder::Stage& stage = decoder.NextStage();
    if (std::exchange(progress, stage.progress) != stage.progress) onLog.Raise(std::string(progress));
    request.failure = open->record.IsOldLayout() ? stage.failure : "";
  }
  return decoder.Done();
}

void ModLoader::Add(const std::string& fileName) {
  const ModHeader& header = open->record;
  DecodedMod mod = open->decoder.Finish();
  ModedObject entry{.name = BeforeFirstDot(fileName),
                    .id = mod.id,
                    .category = header.category,
                    .customCategory = LowerCase(header.customCategory),
                    .type = header.type,
                    .icon = mod.icon};
  Unload(fileName);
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
  TellPlayer(line);
}

}  // namespace kavit
