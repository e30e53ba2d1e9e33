#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/services.h"
#include "engine/time/actor.h"

namespace kavit {

class Template;
struct ReadMod;

/// Turns mod files into things of the spawn menu, at most one file a frame. A broken file is reported, and the next
/// one loads. An app service, so a change of scene does not stop it.
class ModLoader final : public Actor {
 public:
  /// Told whether the mod is now in the spawn menu: one that is broken or switched off is not.
  using Callback = std::function<void(bool loaded)>;

  Event<const std::string&> onLog;                  ///< A line of progress.
  Event<const std::string&, const Sprite&> onFile;  ///< A file that has loaded, and its icon.

  ModLoader();
  ~ModLoader() override;

  static ModLoader& Instance() { return Service<ModLoader>(); }

  /// Unloads every mod, and loads those in the folder.
  void LoadList();
  /// Loads one file of the folder, such as "Crate.kavmod", after those that are waiting. It replaces its earlier self.
  void LoadModeByName(std::string fileName, Callback callback = {});
  /// Takes it out of the spawn menu, if it is there. What has been spawned stays.
  void Unload(const std::string& fileName);
  /// Loads at once whatever is still waiting, for a scene that needs it.
  void FinishLoading();

  bool IsLoading() const { return !queue.empty(); }
  /// The share of the files that is done, since it was last idle.
  float Progress() const { return queue.empty() ? 1 : float(filesDone) / float(filesDone + queue.size()); }

 private:
  struct Request {
    std::string fileName;
    Callback callback;
    std::string_view jsonFailure;  ///< What to report if the file cannot be parsed.
  };
  struct Reading;

  void Enqueue(Request request);
  Routine LoadMods();
  void Advance();
  bool Add(const std::string& fileName, ReadMod mod);
  void OnCorruptedFile(const std::string& fileName, std::string_view message, std::string_view cause);

  std::deque<Request> queue;         ///< The first is being loaded.
  std::unique_ptr<Reading> reading;  ///< Of the first, once that has begun.
  size_t filesDone = 0;
  Job loading;
  std::map<std::string, std::unique_ptr<Template>> templates;  ///< By file name.
};

}  // namespace kavit
