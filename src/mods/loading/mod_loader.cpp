/*
 * Loads mod files one after another and puts them in the spawn menu as templates. Requests wait in
 * `queue`, and the routine `LoadMods` calls `Advance` once a frame to start or finish the reading
 * of the front one. `Read` may run on another thread and returns its result as a `ReadMod`; `Add`
 * then makes the template and the menu entry. `FinishLoading` runs the same steps without waiting
 * for frames.
 */
#include "mods/loading/mod_loader.h"

#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/strings.h"
#include "mods/format/file_work.h"
#include "mods/format/mod_files.h"
#include "mods/packing/mod_content.h"
#include "mods/packing/mod_decoder.h"
#include "online/achievements/achievement_counter.h"
#include "online/analytics/statistic_manager_controller.h"
#include "ui/log/logger.h"
#include "ui/spawn/spawn_buttons_list.h"
#include "ui/spawn/spawn_menu_controller.h"

namespace kavit {

/// What came of reading a file: a mod, a fault, or neither if it is switched off.
struct ReadMod {
  struct Fault {
    std::string_view message;  ///< For the player.
    std::string cause;
  };

  ModHeader header;
  std::optional<DecodedMod> decoded;
  std::optional<Fault> fault;
};

struct ModLoader::Reading : FileWork<ReadMod> {
  using FileWork::FileWork;
};

namespace {

/// Templates of unloaded mods. A button or a ghost may still point to one, so they last until the scene ends.
struct RetiredTemplates {
  std::vector<std::unique_ptr<Template>> all;
};

void Retire(std::unique_ptr<Template> thing) {
  // The menu lets go of the template first, and then it is stored and not destroyed.
  SpawnButtonsList::Instance().RemoveMod(*thing);
  auto* retired = FindService<RetiredTemplates>();
  (retired ? *retired : SceneServices().Add<RetiredTemplates>()).all.push_back(std::move(thing));
}

ReadMod Read(const Path& file, std::string_view jsonFailure, const ModContent& content) {
  // Declared outside the `try`, so that the handler can still ask which layout the file had.
  ModObjectN record;
  try {
    record = ParseMod(ReadTextFile(file));
    // A mod that is switched off is left before the costly decoding, with neither a mod nor a
    // fault.
    if (!record.isActivated) return {};
    return {.header = record, .decoded = DecodeMod(record, file.filename().string(), content)};
  } catch (const BrokenMod& error) {
    return {.fault = {{record.IsOldLayout() ? error.piece : "", error.what()}}};
  } catch (const std::runtime_error& error) {
    return {.fault = {{jsonFailure, error.what()}}};
  }
}

std::unique_ptr<Template> MakeTemplate(std::string name, DecodedMod mod) {
  // The decoded mod lives in the recipe, so every run can build a fresh base and apply the mod to
  // it without the file.
  return std::make_unique<Template>(std::move(name), [mod = std::move(mod)](Scene& scene) -> Object& {
    Object& base = ModContent::Instance().Base(mod.modType).thing->recipe(scene);
    mod.ApplyTo(base);
    return base;
  });
}

bool IsTab(const std::string& name) {
  return std::ranges::count(SpawnButtonsList::Instance().BuiltIn(), name, &SpawnButtonList::name) > 0;
}

}  // namespace

ModLoader::ModLoader() = default;
// Defined here, where `Reading` is a complete type, as destroying the pointer to it requires.
ModLoader::~ModLoader() = default;

void ModLoader::LoadList() {
  for (auto& [fileName, thing] : std::exchange(templates, {})) Retire(std::move(thing));
  SpawnMenuController::UpdateCategoryButtons();
  for (std::string& fileName : ListModFiles()) {
    // The file being read is still at the front of the queue, so it counts as waiting and is not
    // read twice.
    const bool isWaiting = std::ranges::count(queue, fileName, &Request::fileName) > 0;
    if (!isWaiting) Enqueue({.fileName = std::move(fileName), .jsonFailure = "Broken JSON!"});
  }
}

void ModLoader::LoadModeByName(std::string fileName, Callback callback) {
  Enqueue({.fileName = std::move(fileName), .callback = std::move(callback), .jsonFailure = "JSON error"});
}

void ModLoader::Unload(const std::string& fileName) {
  // Its file has changed, so what has been read of it is void.
  if (IsLoading() && queue.front().fileName == fileName) reading.reset();
  auto loaded = templates.extract(fileName);
  if (!loaded) return;
  Retire(std::move(loaded.mapped()));
  SpawnMenuController::UpdateCategoryButtons();
}

void ModLoader::FinishLoading() {
  while (IsLoading()) Advance();
}

void ModLoader::Enqueue(Request request) {
  // An empty queue means that a new batch begins, so its progress counts from zero.
  if (queue.empty()) filesDone = 0;
  queue.push_back(std::move(request));
  if (!loading.Running()) loading = Start(LoadMods());
}

Routine ModLoader::LoadMods() {
  while (IsLoading()) {
    co_await NextFrame();
    // Asked again after the pause, as `FinishLoading` may have emptied the queue in the meantime.
    if (IsLoading()) Advance();
  }
}

void ModLoader::Advance() {
  if (!reading) {
    onLog.Raise("Reading file");
    const Request& next = queue.front();
    // The folder itself cannot be read as a file, which is the answer to a name that is not plain.
    const Path file = IsPlainFileName(next.fileName) ? ModPath(next.fileName) : ModsFolder();
    // `ModContent::Instance()` is looked up here, not inside the work, which may be on another
    // thread.
    reading = std::make_unique<Reading>(file, [file, failure = next.jsonFailure, &content = ModContent::Instance()] {
      return Read(file, failure, content);
    });
  }
  // `IsReady` waits a few milliseconds at most, which also keeps `FinishLoading` from spinning at
  // full speed. A small file is ready at once, so one call both starts and finishes it.
  if (!reading->IsReady()) return;

  // The request and the reading are taken away before `Add`, which calls `Unload`. That looks at
  // the front of the queue and must not find the finished request there.
  const Request request = std::move(queue.front());
  queue.pop_front();
  ++filesDone;
  const bool loaded = Add(request.fileName, std::exchange(reading, nullptr)->Take());
  if (request.callback) Guarded(*this, [&] { request.callback(loaded); });
}

bool ModLoader::Add(const std::string& fileName, ReadMod mod) {
  if (mod.fault) OnCorruptedFile(fileName, mod.fault->message, mod.fault->cause);
  // Reached without a message for a mod that is switched off, so its callback gets false as well.
  if (!mod.decoded) return false;
  if (!IsTab(mod.header.type)) {
    OnCorruptedFile(fileName, "Unknown type: " + mod.header.type, "No such tab");
    return false;
  }

  // The entry is filled before the decoded mod is moved into its template. The icon is taken out,
  // so the template does not hold on to it.
  ModedObject entry{.name = BeforeFirstDot(fileName),
                    .id = mod.decoded->id,
                    .category = mod.header.category,
                    .customCategory = LowerCase(mod.header.customCategory),
                    .type = mod.header.type,
                    .icon = Thumbnail(std::exchange(mod.decoded->icon, {}))};
  // Must come before the assignment, which would otherwise destroy an earlier template of this
  // file without retiring it.
  Unload(fileName);
  entry.object = (templates[fileName] = MakeTemplate(entry.name, std::move(*mod.decoded))).get();
  SpawnButtonsList::Instance().modedObjects.push_back(entry);
  SpawnMenuController::AddMode();
  onFile.Raise(fileName, entry.icon);
  onLog.Raise("Done");
  return true;
}

void ModLoader::OnCorruptedFile(const std::string& fileName, std::string_view message, std::string_view cause) {
  constexpr size_t kLongestMessage = 80;  // It may quote the file.
  // "Unknown type: " takes 14 of the 80 characters, so at most 66 of the type are shown. The cause
  // is not shortened, but goes to the log alone.
  message = message.substr(0, kLongestMessage);
  CountAchievement("achievement5");
  StatisticManagerController::SendEventWithParam("CorruptedMod", message);
  const std::string line = fmt::format("{} is corrupted! {}", fileName, message);
  Log::Warning("{} ({})", line, cause);
  TellPlayer(line);
}

}  // namespace kavit
