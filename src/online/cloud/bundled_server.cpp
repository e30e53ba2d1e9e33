/*
 * Answers the routes of `Server` from files in the content folder. Begin works out the whole reply
 * at once through Answer, and Delivery then hands it over after a set number of polls. Document
 * and Increment share the votes database, which holds only the votes added here; Document lays
 * them over the shipped numbers. A `std::runtime_error` from any of these steps ends in Begin as a
 * failed reply.
 */
#include "online/cloud/bundled_server.h"

#include <fmt/core.h>

#include "engine/platform/wall_clock.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

using namespace std::chrono;

// 1 January 1970 was a Thursday, so the 5th is a Monday, and whole weeks counted from it change on
// Mondays.
constexpr sys_days kFirstMonday = 1970y / January / 5;
/// A download that is being watched takes this long, so that its row is seen to work.
constexpr int kWatchedFrames = 36;

int64_t UnixMilliseconds(Date date) { return duration_cast<milliseconds>(date.time_since_epoch()).count(); }

/// The text between a route's start and its ending, if it has both.
std::optional<std::string_view> Between(std::string_view route, std::string_view start, std::string_view ending) {
  // The start is cut off before the ending is looked for, so the two cannot share characters.
  // "/documents/votes/settings.json" gives "votes/settings".
  if (!route.starts_with(start)) return std::nullopt;
  route.remove_prefix(start.size());
  if (!route.ends_with(ending)) return std::nullopt;
  return route.substr(0, route.size() - ending.size());
}

}  // namespace

class BundledServer::Delivery final : public Exchange {
 public:
  Delivery(Reply answer, int frames) : reply(std::move(answer)), frames(frames) { total = std::ssize(reply.body); }

  std::optional<Reply> Poll() override {
    // Multiplies before it divides: 7200 bytes over 36 frames show 200 at the first poll and
    // exactly 7200 at the last.
    transferred = total * ++framesPassed / frames;
    if (framesPassed < frames) return std::nullopt;
    return std::move(reply);
  }

 private:
  Reply reply;
  int frames;
  int framesPassed = 0;
};

std::string BundledServer::Prepare() {
  return FileExists(content / "manifest.json") ? "" : "UnavailableContentMissing";
}

std::unique_ptr<Server::Exchange> BundledServer::Begin(const Request& request) {
  Reply reply;
  try {
    reply.body = Answer(request);
    if (reply.body.size() > request.largestReply) reply = Reply::TooLarge();
  } catch (const std::runtime_error& error) {
    reply = Reply::Failure(RequestResult::ProtocolError, error.what());
  }
  return std::make_unique<Delivery>(std::move(reply), request.onProgress ? kWatchedFrames : 1);
}

std::string BundledServer::Answer(const Request& request) {
  const std::string& route = request.address;
  if (route == kManifestRoute || route == kVersionRoute) return Manifest().Dump();
  if (const auto path = Between(route, kDocumentsRoute, kDocumentEnding)) return Document(*path).Dump();
  if (const auto path = Between(route, kDocumentsRoute, kIncrementEnding)) {
    Increment(*path, Json::Parse(request.postBody));
    return {};
  }
  return ReadTextFile(FileAt(route));
}

Json BundledServer::Manifest() const {
  // On 14 January 1970, nine days after the first Monday, this is week 1, which starts on the 12th
  // and expires on the 19th.
  const auto week = floor<weeks>(Service<WallClock>().Now() - kFirstMonday);
  Json manifest = Json::Parse(ReadTextFile(content / "manifest.json"));
  manifest.Set("manifestId", fmt::format("week{}", week.count()));
  manifest.Set("startDate", UnixMilliseconds(kFirstMonday + week));
  manifest.Set("expirationDate", UnixMilliseconds(kFirstMonday + week + weeks(1)));
  return manifest;
}

Json BundledServer::Document(std::string_view path) {
  Json document = Json::Parse(ReadTextFile(FileAt(fmt::format("{}{}{}", kDocumentsRoute, path, kDocumentEnding))));
  if (!FileExists(votesFile)) return document;
  for (const Database::Row& row :
       Votes().Run("SELECT field, count FROM counters WHERE document = ?", {std::string(path)})) {
    const auto* field = std::get_if<std::string>(&row[0]);
    const auto* count = std::get_if<int64_t>(&row[1]);
    // A shipped 12 with 3 stored votes reads as 15.
    if (field && count) document.Set(*field, document[*field].AsInteger().value_or(0) + *count);
  }
  return document;
}

void BundledServer::Increment(std::string_view path, const Json& order) {
  const std::string field(order["field"].AsText().value_or(""));
  // The field must already be an integer in the merged document, so a vote cannot create a
  // counter.
  if (!Document(path)[field].AsInteger()) throw std::runtime_error("There is no such counter");
  // A row starts at 1 and not at the shipped number, because Document adds the two.
  Votes().Run("INSERT INTO counters VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
              {std::string(path), field});
}

Path BundledServer::FileAt(std::string_view route) const {
  // The cached manifest, and so the route, may have come from a stranger.
  const Path relative = Path(route).relative_path();
  const auto isPlain = [](const Path& step) { return IsPlainFileName(step.string()); };
  // The route needs its leading slash, but `relative` must be without it: joining an absolute path
  // would replace `content`.
  if (!route.starts_with('/') || !std::ranges::all_of(relative, isPlain))
    throw std::runtime_error("It is not among the game's own files");
  return content / relative;
}

Database& BundledServer::Votes() {
  if (!votes) votes.emplace(votesFile);
  // Increment's ON CONFLICT relies on this primary key.
  votes->Run(
      "CREATE TABLE IF NOT EXISTS counters (document TEXT, field TEXT, count INTEGER, PRIMARY KEY (document, field))");
  return *votes;
}

}  // namespace kavit
