#pragma once

#include <optional>
#include <vector>

#include "engine/platform/wall_clock.h"
#include "engine/scene/services.h"

namespace kavit {

/// What the game remembers of the player between runs, besides the settings. An app service.
class PlayerModel {
 public:
  int gameStartCount = 0;
  bool wasKavitsUnlocked = false;
  int lastRateUsVersion = 0;  ///< The game's major version when a review was last asked for.

  /// Loads the preferences and writes them back, so that their keys exist from the first start.
  explicit PlayerModel(bool kavitsStartLocked = true);

  static PlayerModel& Instance() { return Service<PlayerModel>(); }

  void LoadPrefs();
  void SavePrefs() const;

  /// The background chosen for a map; 0 for a map that has no slot.
  int GetBgIndexForMapIndex(int mapIndex) const;
  void SetMapBGIndex(int mapIndex, int backgroundIndex, bool save = true);

  /// The vote that is running, or -1 until that is known. A newer one is offered even to a player who hid the last.
  int GetActualVoteID() const { return actualVoteID; }
  void SetActualVoteID(int id);
  bool HideAutoVote() const { return hideAutoVote > 0; }
  void ToggleVoteHideButton();

  /// When the player last voted, if ever.
  std::optional<Date> GetVoteDateTime() const;
  void SaveVotetimeDataTime();
  /// When the vote window last opened by itself, if ever.
  std::optional<Date> GetStartVoteDate() const;
  void SaveStartVoteDate();

 private:
  bool HasMap(int mapIndex) const { return mapIndex >= 0 && mapIndex < int(levelsBackgrouds.size()); }

  std::vector<int> levelsBackgrouds;
  int actualVoteID = -1;
  int lastVoteVersion = 0;
  int hideAutoVote = 0;
};

}  // namespace kavit
