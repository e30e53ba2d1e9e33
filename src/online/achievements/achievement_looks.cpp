#include "online/achievements/achievement_looks.h"

#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/render/image_codec.h"
#include "engine/scene/services.h"
#include "online/cloud/firebase_manager.h"

namespace kavit {
namespace {

constexpr float kIconPatience = 3;
/// A connection that fails its check never answers, and the pop-ups behind this one must not wait for ever.
constexpr float kDocumentPatience = 20;
constexpr int kLargestIconSide = 1024;

/// Empty until the server has answered. The request shares it, since it may outlast the routine that waits.
using Awaited = std::shared_ptr<std::optional<Reply>>;

Routine WaitFor(Awaited reply, float seconds, TimeBase time) {
  const double end = Time::Now(time) + seconds;
  while (!*reply && Time::Now(time) < end) co_await NextFrame();
}

Path IconFile(const std::string& id) { return Service<DataFolder>().FileIn("AchievementIcons", id + ".png"); }

DecodedImage DecodeIcon(const std::string& bytes) {
  return DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, kLargestIconSide);
}

Reply StoreIcon(const std::string& id, Reply reply, WarningOnce& warning) {
  if (!reply.Ok()) return reply;
  if (!DecodeIcon(reply.body).texture) return Reply::Unreadable();
  try {
    Service<DataFolder>().Write(IconFile(id), reply.body);
    warning.Clear();
    return reply;
  } catch (const FileError& error) {
    warning.Warn(error.what());
    return Reply::Failure(RequestResult::DataProcessingError, error.what());
  }
}

}  // namespace

void Achievement::Describe(JsonFields& field) { field("name", name)("description", description)("iconURL", iconURL); }

AchievementLooks::AchievementLooks(const std::vector<AchievementSO>& achievements) {
  for (const AchievementSO& own : achievements) {
    if (!own.isLocalDataStorage) continue;
    cachedAchievements[own.achievementId] = {own.name, own.description, {}};
    cachedSprites[own.achievementId] = own.sprite;
  }
}

Routine AchievementLooks::LoadAndCacheAchievement(std::string id, std::string knownName) {
  if (!IsPlainFileName(id + ".png")) co_return;
  if (!knownName.empty() && CacheAndGetSprite(id)) cachedAchievements.insert({id, {knownName, {}, {}}});
  if (!GetAchievementById(id)) co_await ReadDocument(id);
  const Achievement* record = GetAchievementById(id);
  if (record && !CacheAndGetSprite(id)) co_await DownloadIcon(id, record->iconURL);
}

Routine AchievementLooks::ReadDocument(std::string id) {
  const std::string path = "achievements/" + id;
  const Awaited reply = std::make_shared<Awaited::element_type>();
  Service<FirebaseManager>().CheckConnection([this, path, reply](DocumentStore& store) {
    store.Read(*this, path, [reply](Reply answer) { *reply = std::move(answer); });
  });
  co_await WaitFor(reply, kDocumentPatience, TimeBase::Real);

  Reply answer = reply->value_or(Reply::Failure(RequestResult::ConnectionError, "The server did not answer"));
  if (const auto record = RecordIn<Achievement>(answer)) {
    cachedAchievements[id] = *record;
  } else {
    Log::Warning("Failed to get achievement: {} {}", path, answer.error);
  }
}

Routine AchievementLooks::DownloadIcon(std::string id, std::string address) {
  const Awaited reply = std::make_shared<Awaited::element_type>();
  Service<FirebaseManager>().CheckConnection([this, id, address, reply](FileStore& store) {
    store.Fetch(*this, address, kMebibyte,
                [this, id, reply](Reply answer) { *reply = StoreIcon(id, std::move(answer), iconWarning); });
  });
  co_await WaitFor(reply, kIconPatience, TimeBase::Game);

  if (!*reply) {
    Log::Warning("Download timeout.");
  } else if (!(*reply)->Ok()) {
    Log::Warning("Failed to download file: {}", (*reply)->error);
  } else {
    Log::Info("onComplete");
  }
}

const Achievement* AchievementLooks::GetAchievementById(const std::string& id) const {
  const auto found = cachedAchievements.find(id);
  return found == cachedAchievements.end() ? nullptr : &found->second;
}

Sprite AchievementLooks::CacheAndGetSprite(const std::string& id) {
  Sprite& sprite = cachedSprites[id];
  try {
    if (!sprite && FileExists(IconFile(id))) sprite = Sprite(DecodeIcon(ReadTextFile(IconFile(id), kMebibyte)).texture);
  } catch (const FileError& error) {
    Log::Warning("The icon of an achievement cannot be read: {}", error.what());
  }
  return sprite;
}

}  // namespace kavit
