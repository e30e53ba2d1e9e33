#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/time/actor.h"
#include "ui/log/logger.h"

namespace kavit {

class JsonFields;

/// One achievement of the game.
struct AchievementSO {
  std::string achievementId;
  int conditionCount = 1;  ///< Events that earn it.
  /// Otherwise its texts and its icon come from the server, and those here are not used.
  bool isLocalDataStorage = true;
  std::string name = {}, description = {};
  Sprite sprite = {};
};

/// What is said of an achievement; the server's document "achievements/<id>".
struct Achievement {
  std::string name, description, iconURL;

  void Describe(JsonFields& field);
};

/// The names and icons of achievements: the game's own at once, and the server's once they are fetched.
class AchievementLooks final : public Actor {
 public:
  explicit AchievementLooks(const std::vector<AchievementSO>& achievements);

  /// Fetches what is missing, or logs why it cannot. With the name from an earlier run and its icon on the disk, the
  /// server is not asked.
  Routine LoadAndCacheAchievement(std::string id, std::string knownName);

  /// Null until it is loaded.
  const Achievement* GetAchievementById(const std::string& id) const;
  /// Empty while there is no icon.
  Sprite CacheAndGetSprite(const std::string& id);

 private:
  Routine ReadDocument(std::string id);
  Routine DownloadIcon(std::string id, std::string address);

  WarningOnce iconWarning;
  std::map<std::string, Achievement> cachedAchievements;
  std::map<std::string, Sprite> cachedSprites;
};

}  // namespace kavit
