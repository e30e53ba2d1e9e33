/*
 * Keeps the community manifest current, along with its icons, the countdown to its end and the
 * downloads of its items. CheckConfig is the way in: it reads the cache if there is no manifest
 * yet, then uses what it has, asks for the version or requests a new manifest. Each path that ends
 * with a manifest goes through UseManifest, which starts the countdown and fetches icons.
 * `tasksCount` rises and falls with the requests for manifest, version and icons.
 */
#include "online/community/workshop_controller.h"

#include <utility>

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/image_codec.h"
#include "online/analytics/statistic_manager_controller.h"
#include "online/cloud/firebase_manager.h"
#include "online/community/downloads.h"
#include "ui/log/logger.h"
#include "ui/spawn/spawn_menu_controller.h"

namespace kavit {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kCacheFile = "Workshop/config.json";
constexpr std::string_view kImagesFolder = "Workshop/Images";
constexpr size_t kLargestIcon = 2 * kMebibyte;

bool IsIcon(std::string_view content) {
  const std::span bytes(reinterpret_cast<const uint8_t*>(content.data()), content.size());
  // Decodes the whole image, so that only what can be shown, within the side limit, gets into the
  // cache.
  return DecodeImage(bytes, WorkshopController::kLargestIconSide).texture != nullptr;
}

}  // namespace

void WorkshopController::Cache(const Path& file, std::string_view content) {
  try {
    Service<DataFolder>().Write(file, content);
    cacheWarning.Clear();
  } catch (const FileError& error) {
    // A failed write costs only the cached copy; the manifest in memory stays in use.
    cacheWarning.Warn(error.what());
  }
}

void WorkshopController::CheckConfig(bool shouldForceUpdate, std::function<void()> callback, bool shouldCheckVersion) {
  // The callback is dropped here, not kept for later. It is not called after a failed manifest
  // request either.
  if (IsBusy()) return;
  if (!workshopData) ReadCache();
  if (!workshopData || shouldForceUpdate) return RequestManifest(std::move(callback));
  if (shouldCheckVersion) return RequestVersion(std::move(callback));
  UseManifest(callback);
}

void WorkshopController::ReadCache() {
  const Path file = Service<DataFolder>().PathOf(kCacheFile);
  if (!FileExists(file)) return;
  try {
    Reply cached{.body = ReadTextFile(file, kMebibyte)};
    // A damaged cache leaves `workshopData` empty, so CheckConfig goes on to request the manifest.
    if (!TakeManifest(cached)) Log::Warning("The cached community manifest is damaged");
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
}

bool WorkshopController::TakeManifest(Reply& reply) {
  // An unreadable body turns `reply` into a failure here, which is why RequestManifest can report
  // `reply.error` afterwards.
  std::optional<WorkshopData> manifest = RecordIn<WorkshopData>(reply);
  if (!manifest) return false;
  manifest->DropUnusableItems();
  workshopData = std::move(manifest);
  // The version and the countdown belonged to the old manifest. With the timer cancelled,
  // UseManifest starts one for the new end.
  workshopVersion.reset();
  timer.Cancel();
  return true;
}

void WorkshopController::RequestManifest(std::function<void()> callback) {
  ++tasksCount;
  manifestFailure.clear();
  Service<Server>().Send(*this, {std::string(kManifestRoute)}, [this, callback](Reply reply) {
    --tasksCount;
    if (TakeManifest(reply)) {
      Cache(kCacheFile, reply.body);
      return UseManifest(callback);
    }
    manifestFailure = reply.error;
    Log::Warning("The community manifest cannot be had. {}", reply.error);
    const std::string report[] = {NameOf(reply.result), reply.error};
    StatisticManagerController::SendEventWithParams("workshop_manifest_download_error", report);
  });
}

void WorkshopController::RequestVersion(std::function<void()> callback) {
  ++tasksCount;
  Service<Server>().Send(*this, {std::string(kVersionRoute)}, [this, callback](Reply reply) {
    --tasksCount;
    workshopVersion = RecordIn<WorkshopVersion>(reply);
    // Version 4 from the server against 3 here forces a new manifest. A failed reply leaves
    // `workshopVersion` empty and forces nothing.
    CheckConfig(ShouldUpdateConfigByVersion(), callback);
  });
}

void WorkshopController::UseManifest(const std::function<void()>& callback) {
  // A running countdown is kept, since the same manifest may be used many times.
  if (!timer.Running()) StartTimer();
  for (const auto& mod : workshopData->mods) FetchIconIfMissing(mod);
  for (const auto& save : workshopData->saves) FetchIconIfMissing(save);
  if (callback) callback();
}

bool WorkshopController::IsManifestVersionIncorrect() const {
  // A different id means that the server has moved on to another period. An empty id proves
  // nothing.
  return workshopData && workshopVersion && !workshopVersion->manifestId.empty() &&
         workshopVersion->manifestId != workshopData->manifestId;
}

bool WorkshopController::ShouldUpdateConfigByVersion() const {
  // Only within the same period do the version numbers compare.
  return workshopData && workshopVersion && workshopVersion->manifestId == workshopData->manifestId &&
         workshopVersion->version > workshopData->version;
}

Path WorkshopController::IconPath(const WorkshopElementData& item) const {
  return Service<DataFolder>().PathOf(kImagesFolder) / workshopData->IconName(item);
}

void WorkshopController::FetchIconIfMissing(const WorkshopElementData& item) {
  const Path file = IconPath(item);
  if (FileExists(file)) return;
  // Copies the id, as a new manifest may replace the items before the icon arrives.
  const auto arrived = [this, file, id = item.id](const Reply& reply) {
    if (reply.Ok() && IsIcon(reply.body)) Cache(file, reply.body);
    // Still busy here, or a row that finds no icon would ask again for ever.
    OnImageUpdated.Raise(id);
    --tasksCount;
  };
  Service<FirebaseManager>().CheckConnection([this, arrived, address = item.iconURL](FileStore& files) {
    ++tasksCount;
    files.Fetch(*this, address, kLargestIcon, arrived);
  });
}

ModeDownloadData& WorkshopController::DownloadMode(const WorkshopElementData& item) {
  // The handlers below hold this reference until EndDownload, so the container must not move its
  // elements when others come or go.
  ModeDownloadData& download = modeDownloadDatas.emplace_back();
  download.item = item;
  download.total = item.fileSize;
  Service<FirebaseManager>().CheckConnection([this, &download](FileStore& files) {
    const auto progress = [&download](int64_t transferred, int64_t total) {
      download.transferred = transferred;
      // Keeps the total from falling below what has arrived: with 1000 expected, no length from
      // the server and 1200 received, it is 1200.
      download.total = std::max(transferred, total > 0 ? total : download.total);
    };
    const auto done = [this, &download](const Reply& reply) { EndDownload(download, reply); };
    files.Fetch(*this, download.item.contentURL, kLargestFile, done, progress);
  });
  return download;
}

ModeDownloadData* WorkshopController::GetModeDownloadData(const WorkshopElementData& item) {
  for (ModeDownloadData& download : modeDownloadDatas)
    if (download.item.id == item.id && download.item.isMode == item.isMode) return &download;
  return nullptr;
}

void WorkshopController::EndDownload(ModeDownloadData& download, const Reply& reply) {
  // Empty after a good reply, so from here on an empty text stands for success.
  std::string failure = reply.error;
  try {
    if (reply.Ok()) Downloads::Install(download.item, reply.body);
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  StatisticManagerController::SendEventWithParams(
      "workshop_download_end", download.item.Statistics({failure.empty() ? "Completed" : "Faulted", failure}));
  // Its row may be gone by now.
  if (!failure.empty()) WarnPlayer(fmt::format("{} was not downloaded. {}", download.item.name, failure));

  // Taken out before the entry is erased and raised after, so listeners find the download already
  // gone from the list.
  const auto callback = std::move(download.callback);
  modeDownloadDatas.remove_if([&](const ModeDownloadData& each) { return &each == &download; });
  callback.Raise(failure);
}

void WorkshopController::StartTimer() {
  // The manifest counts in milliseconds: 1,555,200,000 becomes 1,555,200 seconds, or 18 days after
  // the epoch.
  const TimeLeft end(double(workshopData->expirationDate) / 1000);
  timeLeft = end - Service<WallClock>().Now().time_since_epoch();
  const auto countDown = [this] {
    timeLeft -= 1s;
    Tick();
  };
  timer = Every(1, countDown, TimeBase::Real);
  // Shows the time at once, or ends the countdown straight away if the period is already over.
  Tick();
  // A menu that opened before a slow server had answered was told that the period is over.
  SpawnMenuController::UpdateWorkshopButton();
}

void WorkshopController::Tick() {
  // Zero still counts as time left. From 2.5 seconds the updates give 1.5 and 0.5, and the tick at
  // -0.5 ends the period.
  if (timeLeft >= 0s) return timerUpdateCallback.Raise(timeLeft);
  timer.Cancel();
  timerUpdateCallback.Clear();
  // The list is emptied before it is raised, so a listener that follows again from its handler
  // joins a fresh one.
  std::exchange(timerFinishCallbacks, {}).Raise();
}

void WorkshopController::FollowTimer(const Tracked& follower, std::function<void(TimeLeft)> update,
                                     std::function<void()> finish) {
  // Following twice replaces the earlier subscription.
  UnfollowTimer(follower);
  // With no countdown, or one for a period the server has left, the follower is told at once that
  // it is over.
  if (!timer.Running() || IsManifestVersionIncorrect()) {
    if (finish) finish();
    return;
  }
  if (finish) timerFinishCallbacks.Subscribe(follower, std::move(finish));
  if (!update) return;
  update(timeLeft);
  // Only the latest follower gets the ticks, while the finish is kept for each one.
  timerUpdateCallback.Clear();
  timerUpdateCallback.Subscribe(follower, std::move(update));
}

void WorkshopController::UnfollowTimer(const Tracked& follower) {
  timerUpdateCallback.Unsubscribe(follower);
  timerFinishCallbacks.Unsubscribe(follower);
}

}  // namespace kavit
