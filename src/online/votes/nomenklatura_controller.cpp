/*
 * Reads the id of the running vote and its counters from an online document store, casts votes
 * there, and schedules the review question. A read takes two steps, since the path of the counters
 * depends on the id in the settings document. Whichever step is the last ends in EndReading, which
 * lets another read begin. The results stay in members that the vote panel polls.
 */
#include "online/votes/nomenklatura_controller.h"

#include <numeric>
#include <utility>

#include "core/game_controller.h"
#include "core/prefs/player_model.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "online/cloud/firebase_manager.h"
#include "ui/log/logger.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/windows/tutorial.h"

namespace kavit {
namespace {

constexpr float kMinute = 60;
constexpr float kEarliestReview = 3 * kMinute, kLatestReview = 5 * kMinute;
constexpr float kReviewRetry = 2;  ///< Seconds between looks at whether the pop-ups have gone.

// -1 is no valid value, so a field that is never filled in keeps the whole record invalid.
struct VoteSettingsStructure {
  int activeID = -1;
  int interTimeBonus = -1;  ///< In minutes, as is the next.
  int rewardedTimeBonus = -1;

  void Describe(JsonFields& field) {
    field("activeID", activeID)("interTimeBonus", interTimeBonus)("rewardedTimeBonus", rewardedTimeBonus);
  }
  bool IsValid() const { return activeID >= 0 && interTimeBonus >= 0 && rewardedTimeBonus >= 0; }
};

struct VoteStructure {
  VoteValues values{-1, -1, -1};

  void Describe(JsonFields& field) { field("value0", values[0])("value1", values[1])("value2", values[2]); }
  bool IsValid() const { return std::ranges::min(values) >= 0; }
};

std::string VoteDocument() { return fmt::format("votes_fix/vote{}", PlayerModel::Instance().GetActualVoteID()); }

}  // namespace

VoteValues VoteShares(const VoteValues& counts) {
  // Summed and multiplied in 64 bits, as a hundred times a large count would not fit an int.
  // Counts of 1, 1 and 1 give 33, 33 and 34.
  const int64_t total = std::accumulate(counts.begin(), counts.end(), int64_t{0});
  if (total == 0) return {};
  const int first = int(int64_t{100} * counts[0] / total), second = int(int64_t{100} * counts[1] / total);
  return {first, second, 100 - first - second};
}

void NomenklaturaController::ReadVoteData() {
  actualVoteValues.reset();
  readFailure.clear();
  Service<FirebaseManager>().CheckConnection([this](DocumentStore& store) {
    firestore = &store;
    // The store is renewed in any case, but a call during a read starts no second one: the running
    // read fills the emptied counters.
    if (!std::exchange(isReading, true)) ReadSettings();
  });
}

void NomenklaturaController::ReadSettings() {
  firestore->Read(*this, "votes/settings", [this](Reply reply) {
    const auto settings = RecordIn<VoteSettingsStructure>(reply);
    if (!settings) return EndReading(reply.error);
    // Must come before ReadCounters, as VoteDocument builds its path from this id: 7 leads to
    // "votes_fix/vote7".
    PlayerModel::Instance().SetActualVoteID(settings->activeID);
    rewardTimeBonus = float(settings->rewardedTimeBonus) * kMinute;
    interTimeBonus = float(settings->interTimeBonus) * kMinute;
    ReadCounters();
  });
}

void NomenklaturaController::ReadCounters() {
  firestore->Read(*this, VoteDocument(), [this](Reply reply) {
    if (const auto vote = RecordIn<VoteStructure>(reply)) actualVoteValues = vote->values;
    EndReading(reply.error);
  });
}

void NomenklaturaController::EndReading(std::string failure) {
  isReading = false;
  readFailure = std::move(failure);
  if (!readFailure.empty()) Log::Warning("The vote cannot be read. {}", readFailure);
}

const VoteSO* NomenklaturaController::GetActualVoteSO() const {
  const int id = PlayerModel::Instance().GetActualVoteID();
  return id >= 0 && id < std::ssize(voteSOs) ? &voteSOs[id] : nullptr;
}

void NomenklaturaController::IncreaseVoteValue(int valueIndex) {
  // The store is known only after ReadVoteData has got a connection.
  if (valueIndex < 0 || !firestore) return;
  // The field names must match those in VoteStructure: index 1 raises "value1".
  firestore->Increment(*this, VoteDocument(), fmt::format("value{}", valueIndex), [](const Reply& reply) {
    if (!reply.Ok()) WarnPlayer("Your vote was not counted. " + reply.error);
  });
}

void NomenklaturaController::AskRateUs() {
  const int asked = PlayerModel::Instance().lastRateUsVersion;
  Log::Info("lastRateBuildString:{}||  currentBuildMajor:{}", asked, majorVersion);
  if (asked >= majorVersion || pendingReview.Running()) return;
  // From a copy, so that a seed plays the same whether or not a review is due.
  const float delay = RandomStream(Random::Stream()).Range(kEarliestReview, kLatestReview);
  pendingReview = After(delay, [this] { LaunchAskReview(); });
}

void NomenklaturaController::LaunchAskReview() {
  // The question hangs at the right, where hint cards and the other pop-ups do, and would cover their buttons.
  if (CurrentScene().FindFirst<Tutorial>()) {
    // The retry is kept in pendingReview too, so that AskRateUs goes on declining a second
    // question meanwhile.
    pendingReview = After(kReviewRetry, [this] { LaunchAskReview(); });
    return;
  }
  Log::Info("LaunchAskReview");
  GameController::Instance().AskForRateUS();
  // Recorded only now, so a session that ends during the delay leaves this version unasked, and
  // the next AskRateUs schedules the question again.
  PlayerModel::Instance().lastRateUsVersion = majorVersion;
  PlayerModel::Instance().SavePrefs();
}

void NomenklaturaController::UnlockKavits() {
  PlayerModel::Instance().wasKavitsUnlocked = true;
  PlayerModel::Instance().SavePrefs();
  SpawnMenuController::UpdateCategoryButtons();
}

}  // namespace kavit
