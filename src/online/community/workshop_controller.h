#pragma once

#include <chrono>
#include <list>
#include <optional>

#include "engine/platform/files.h"
#include "engine/scene/event.h"
#include "engine/scene/services.h"
#include "engine/time/actor.h"
#include "online/community/workshop_data.h"
#include "ui/log/logger.h"

namespace kavit {

struct Reply;

/// An item on its way. It goes on when whoever watches it is gone.
struct ModeDownloadData final : Tracked {
  WorkshopElementData item;
  int64_t transferred = 0;
  int64_t total = 0;                   ///< The manifest's figure, until the server gives its own.
  Event<const std::string&> callback;  ///< At the end, with what went wrong, if anything did.
};

/// The service behind the community window: it keeps the manifest and the icons up to date, downloads items, and counts
/// down to the end of the period. An app service.
class WorkshopController final : public Actor {
 public:
  using TimeLeft = std::chrono::duration<double>;
  static constexpr int kLargestIconSide = 1024;

  Event<const std::string&> OnImageUpdated;  ///< The download of that item's icon has ended, well or not.

  static WorkshopController& Instance() { return Service<WorkshopController>(); }

  /// Null until one has been read.
  const WorkshopData* Manifest() const { return workshopData ? &*workshopData : nullptr; }
  /// Why the last request for a manifest failed, if it did.
  const std::string& ManifestFailure() const { return manifestFailure; }
  /// A manifest, its version or an icon is on its way.
  bool IsBusy() const { return tasksCount > 0; }
  /// Brings the manifest up to date, from the cache or the server, fetches missing icons, and calls back unless that
  /// failed. Does nothing while busy.
  void CheckConfig(bool shouldForceUpdate = false, std::function<void()> callback = {},
                   bool shouldCheckVersion = false);
  /// The server has moved on to another period.
  bool IsManifestVersionIncorrect() const;
  /// The server has a later revision for the same period.
  bool ShouldUpdateConfigByVersion() const;
  Path IconPath(const WorkshopElementData& item) const;

  ModeDownloadData& DownloadMode(const WorkshopElementData& item);
  /// The item's running download, or null.
  ModeDownloadData* GetModeDownloadData(const WorkshopElementData& item);

  /// Until `follower` is gone. `update` is called each second, for the latest follower that gave one. If the period is
  /// over, `finish` runs at once.
  void FollowTimer(const Tracked& follower, std::function<void(TimeLeft)> update, std::function<void()> finish);
  void UnfollowTimer(const Tracked& follower);

 private:
  void ReadCache();
  bool TakeManifest(Reply& reply);
  void RequestManifest(std::function<void()> callback);
  void RequestVersion(std::function<void()> callback);
  void UseManifest(const std::function<void()>& callback);
  void FetchIconIfMissing(const WorkshopElementData& item);
  void EndDownload(ModeDownloadData& download, const Reply& reply);
  void StartTimer();
  void Tick();
  /// What cannot be kept is fetched again another time.
  void Cache(const Path& file, std::string_view content);

  WarningOnce cacheWarning;
  std::optional<WorkshopData> workshopData;
  std::optional<WorkshopVersion> workshopVersion;
  std::string manifestFailure;
  int tasksCount = 0;
  std::list<ModeDownloadData> modeDownloadDatas;

  Job timer;
  TimeLeft timeLeft{};
  Event<TimeLeft> timerUpdateCallback;
  Event<> timerFinishCallbacks;
};

}  // namespace kavit
