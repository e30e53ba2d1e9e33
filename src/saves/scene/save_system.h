#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "saves/format/save_records.h"
#include "ui/log/logger.h"

namespace kavit {

struct SpawnButton;

struct LoadOptions {
  /// The world point that the caller will move the group to. Without one, it goes back to where it was saved.
  std::optional<Vec2> position;
  bool isFlipped = false;  ///< The caller will mirror the group.
  /// Only for a ghost to look at: it gets no joints and no settings, and goes with its container.
  bool isPreview = false;
};

/// Writes the selection to a save, and makes a save's things again. Reached through `GlobalSetting::saveSystem`.
/// Whatever goes wrong is shown to the player here.
class SaveSystem final : public Component {
 public:
  std::string lastFailure;  ///< What the player was told when a save last failed.

  /// Saves the selection, and empties it. Returns whether a file was written.
  bool Save(std::string_view name, int version = kSaveVersion) { return SaveSelectionOr(nullptr, name, version); }
  /// The same, but for `target` while nothing is selected.
  bool SaveSelectionOr(Object* target, std::string_view name, int version = kSaveVersion);
  /// Writes everything that moves to the automatic save. Its failure is told once until it works again, as it is tried
  /// every few minutes.
  bool SaveScene();

  /// Makes the things below a new container, or nothing at all. The container stands, not mirrored, at the origin, or
  /// without a `position` where the group was saved. The caller places it and calls `ReleaseLoadedGroup`.
  Object* Load(std::string_view fileName, const LoadOptions& options = {});

  // `fileName` is a file in the saves folder, with its extension.
  static bool IsSaveExists(std::string_view fileName);
  /// Empty for a file that is missing or unreadable.
  static std::optional<SaveObjectDataContainer> GetSaveObjectDataContainer(std::string_view fileName);

  /// The spawn menu's items for the player's saves, by name. A file that cannot be read is logged and left out.
  static std::vector<SpawnButton> ListSaves();
  /// Adds or replaces a save's item, unless the name is reserved.
  static void AddSaveToSpawnMenu(const SaveObjectDataContainer& save, std::string_view name);
  /// `fileName` has its extension.
  static void RemoveSaveFromSpawnMenu(std::string_view fileName);

 private:
  /// `things` are as `SaveableThings` gives them.
  bool Write(const std::vector<Object*>& things, std::string_view name, int version);

  WarningOnce autoSaveWarning;
};

}  // namespace kavit
