/*
 * Tests the shares shown in the vote's bars, the vote itself with its advert and its wait of an
 * hour, and the question for a review. A vote passes through an automatic save and an advert
 * before it is cast, so the tests break off or look in at these points. The calendar is set
 * forward to reach the end of the wait.
 */
#include "core/prefs/player_model.h"
#include "online/community.h"
#include "online/votes/nomenklatura_controller.h"
#include "saves/scene/save_system.h"
#include "ui/windows/window_manager.h"

namespace kavit {
namespace {

using Votes = Community;

bool IsOpen() { return Service<IWindowManager>().IsWindowActive(WindowType::VoteWindow); }

TEST(VoteShares, AddUpToAHundredOrAreAllNothing) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Thirds round down to 33 each, and the last share takes the one that is missing from a hundred.
  // Two counts of the largest int overflow an int when added, so the sum needs a wider type.
  const std::pair<VoteValues, VoteValues> cases[] = {
      {{1, 1, 1}, {33, 33, 34}}, {{5, 0, 0}, {100, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{kMost, kMost, 0}, {50, 50, 0}}};
  for (const auto& [counts, shares] : cases) EXPECT_EQ(VoteShares(counts), shares);
}

TEST_F(Votes, AVoteIsInTheBarsAfterARestartAnHourOn) {
  Enter();
  player.Spawn("Crate", {5, 1});
  StartVoteFor("Shark");
  EXPECT_TRUE(SaveSystem::IsSaveExists("AutoSave.kavsave"));
  WatchAdvert();
  EXPECT_FALSE(IsOpen());

  player.Calendar().Set(*PlayerModel::Instance().GetVoteDateTime() + 30min);
  player.Tap("Open the vote");
  player.Wait(0.4s);
  // Half of the hour is left, less the moment just played.
  EXPECT_TRUE(player.Sees("29:59"));

  RestartAfter(1h);
  player.Tap("Open the vote");
  player.Wait(3s);
  // The restart is one and a half hours after the vote, so voting is open again. The single vote
  // makes up the whole.
  EXPECT_TRUE(player.Sees("100%"));
  EXPECT_EQ(NomenklaturaController::Instance().GetActualVoteResultValues(), (VoteValues{0, 0, 1}));
}

TEST_F(Votes, AnInterruptedAdvertCastsNoVote) {
  Enter();
  StartVoteFor("Helicopter");
  player.Tap("Close advert");
  EXPECT_TRUE(SoonSees("No vote was cast"));
  player.Tap("OK");
  CloseWindow();
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(PlayerModel::Instance().GetVoteDateTime());
  // No vote reached the bundled server, so it has not even made its file.
  EXPECT_FALSE(FileExists(player.DataPath() / "votes.db"));
}

TEST_F(Votes, AReviewIsAskedForOnceHoweverOftenAMapIsOpened) {
  Enter();
  NomenklaturaController::Instance().AskRateUs();
  player.Wait(170s);
  EXPECT_FALSE(player.Sees("Enjoying Kavit?"));
  // 170 and 131 make 301 seconds, just past the five minutes after which the question comes.
  player.Wait(131s);
  player.Tap("Dismiss");
  EXPECT_FALSE(player.Sees("Enjoying Kavit?"));

  RestartAfter(0h);
  player.Wait(301s);
  EXPECT_FALSE(player.Sees("Enjoying Kavit?"));
}

// The question and the hint cards hang in one place, so whichever comes second waits until the first is answered.
class ReviewAndCard : public Votes, public testing::WithParamInterface<bool> {};

TEST_P(ReviewAndCard, TakeTurnsWhereTheyHang) {
  const bool cardFirst = GetParam();
  Enter();
  NomenklaturaController::Instance().AskRateUs();
  if (cardFirst) player.Tap("Controls");
  // The question falls due during this wait, so a card that was opened before it is already in the
  // place.
  player.Wait(301s);
  if (!cardFirst) player.Tap("Controls");
  player.Wait(9s);

  EXPECT_EQ(player.Sees("Enjoying Kavit?"), !cardFirst);
  EXPECT_EQ(player.CanTap("Got it"), cardFirst);
  player.Tap(cardFirst ? "Got it" : "Dismiss");
  player.Wait(3s);
  // The second one can be answered only now that the first has gone.
  player.Tap(cardFirst ? "Dismiss" : "Got it");
}
INSTANTIATE_TEST_SUITE_P(, ReviewAndCard, testing::Bool());

}  // namespace
}  // namespace kavit
