#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/services.h"
#include "engine/time/actor.h"

namespace kavit {

class DocumentStore;
class Template;

inline constexpr int kVoteItems = 3;
using VoteValues = std::array<int, kVoteItems>;

/// Something that the players may want next.
struct VoteItem {
  std::string name;
  Sprite icon;
  float rotate = 0;  ///< Of the icon, in degrees.
  float scale = 1;
};

struct VoteSO {
  std::array<VoteItem, kVoteItems> voteItems;
};

/// Whole percentages that add up to 100; what rounding drops goes to the last. Without votes, all are 0.
VoteValues VoteShares(const VoteValues& counts);

/// Knows the running vote and the advert-free periods that the server sets, and times the review prompt. An app
/// service.
class NomenklaturaController final : public Actor {
 public:
  std::vector<VoteSO> voteSOs;  ///< By vote id.
  int majorVersion = 0;         ///< Of the game.

  // Seconds without adverts.
  float startAdTimerValue = 1800;  ///< From the start.
  float rewardTimeBonus = 1800;    ///< Added by a rewarded advert.
  float interTimeBonus = 1800;     ///< After any other.

  const Template* achievementLogWindow = nullptr;

  static NomenklaturaController& Instance() { return Service<NomenklaturaController>(); }

  /// Forgets the counters and asks for them, unless that is under way.
  void ReadVoteData();
  const std::optional<VoteValues>& GetActualVoteResultValues() const { return actualVoteValues; }
  /// Why the last read failed, if it did.
  const std::string& ReadFailure() const { return readFailure; }
  /// Null while the running vote is unknown, or is none that this version of the game has.
  const VoteSO* GetActualVoteSO() const;
  void IncreaseVoteValue(int valueIndex);

  /// Asks for a review a few minutes from now, once in each major version.
  void AskRateUs();
  static void UnlockKavits();

 private:
  void ReadSettings();
  void ReadCounters();
  void EndReading(std::string failure);
  void LaunchAskReview();

  DocumentStore* firestore = nullptr;
  std::optional<VoteValues> actualVoteValues;
  bool isReading = false;
  std::string readFailure;
  Job pendingReview;
};

}  // namespace kavit
