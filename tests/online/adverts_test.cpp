/*
 * Tests when adverts come and what they do to the game: free time runs out, an action of the
 * player starts a countdown, the game stands still while the advert is up, and a reward adds free
 * time. The fixture sets the clock of the running game and then plays on. The last two tests give
 * a manager of their own a network that does nothing, and raise its events by hand, so that
 * failures come exactly when they are wanted.
 */
#include "core/game_controller.h"
#include "core/slow_motion.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loader.h"
#include "online/ads/ads_manager.h"
#include "online/ads/no_ads_timer.h"
#include "play/editing.h"
#include "ui/settings/settings_data.h"

namespace kavit {
namespace {

using testing::ElementsAre;

class Adverts : public Play {
 protected:
  static NoAdsTimer& Timer() { return Service<NoAdsTimer>(); }
  static AdsManager& Manager() { return AdsManager::Instance(); }

  // Waits a tenth of a second longer than the time it sets, so that it has surely run out. The
  // default of 21 seconds also leaves time for an advert to load.
  void RunOutOfFreeTime(Duration after = 21s) {
    Timer().timeToNextAd = float(after.count());
    player.Wait(after + 0.1s);
  }
  void SpawnThree() {
    for (const float x : {6.f, 8.f, 10.f}) player.Spawn("Crate", {x, 1});
  }
  // Six seconds cover the whole countdown, so false means that no advert followed it.
  bool AdvertComes() {
    return player.WaitUntil([&] { return player.CanTap("Close advert"); }, 6s);
  }
  static bool IsAutoSaved() { return FileExists(SavePath(SaveFileName(kAutoSaveName))); }
};

TEST_F(Adverts, ComeAfterACountdownWithTheSceneSavedAndKeepSlowMotion) {
  EXPECT_GE(Timer().timeToNextAd, 1790);
  SpawnThree();
  // The same three crates bring an advert further down; here there is still free time, so they do
  // not.
  EXPECT_FALSE(AdvertComes());

  RunOutOfFreeTime();
  player.Tap("Slow motion");
  std::vector<int> digits;
  Timer().OnTimeToNextAdShowChanged.Subscribe(Timer(), [&](float left) { digits.push_back(int(left)); });
  SpawnThree();
  // Spawning does not save by itself. The save belongs to the countdown.
  EXPECT_FALSE(IsAutoSaved());
  ASSERT_TRUE(AdvertComes());
  EXPECT_THAT(digits, ElementsAre(4, 3, 2, 1, 0));
  EXPECT_TRUE(IsAutoSaved());

  player.Frames(2);
  // The player's wait goes on while the game's clock stands still, so equal times mean that the
  // scene was frozen under the advert.
  const double stoppedAt = Time::Now();
  player.Wait(3s);
  EXPECT_EQ(Time::Now(), stoppedAt);
  player.Tap("Close advert");
  player.Wait(1.2s);
  // Slow motion was on before the advert, so the scale has to return to that and not to 1.
  EXPECT_EQ(Time::Scale(), GlobalSetting::Instance().settings->slowMotionScale);
  EXPECT_GE(Timer().timeToNextAd, 1790);
}

TEST_F(Adverts, LeaveAPausedGamePausedAndSaveOnlyIfAsked) {
  GlobalSetting::Instance().settings->AutoSaveBeforeAds = false;
  player.Spawn("Crate", {6, 1});
  RunOutOfFreeTime();
  player.Key("Space");
  ASSERT_TRUE(AdvertComes());
  player.Key("Esc");
  player.Wait(1.2s);
  // The first Space paused the game and also brought the advert. Closing the advert must not undo
  // the player's own pause; the second Space does.
  EXPECT_TRUE(Time::Paused());
  EXPECT_FALSE(IsAutoSaved());
  player.Key("Space");
  player.Wait(1.2s);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Adverts, ACountdownThatComesToNothingBlocksNothing) {
  RunOutOfFreeTime(0.1s);  // None is loaded so soon.
  player.Key("Space");
  // Set from the start of the countdown, before it is known whether an advert is there. It has to
  // fall again when none comes.
  EXPECT_TRUE(Manager().isAdInProcess);
  EXPECT_FALSE(AdvertComes());
  EXPECT_FALSE(Manager().isAdInProcess);

  player.Wait(20s);
  AdsManager::ShowAdWithDelay();
  EXPECT_TRUE(Manager().isAdInProcess);
  // Leaving the map during the countdown calls the advert off, although one has had time to load.
  Service<SceneLoader>().Load("MainMenu");
  EXPECT_FALSE(AdvertComes());
  EXPECT_FALSE(Manager().isAdInProcess);
}

TEST_F(Adverts, TheButtonAddsFreeTimeOnlyForAnAdvertWatchedToTheEnd) {
  std::vector<std::string> heard;
  Manager().OnRewardedAdCompleted.Subscribe(Timer(), [&] { heard.emplace_back("completed"); });
  Manager().OnRewardedAdInterrupted.Subscribe(Timer(), [&] { heard.emplace_back("interrupted"); });
  player.Wait(2s);
  Timer().timeToNextAd = 30;
  for (const Duration watched : {4s, 6s}) {
    player.Tap("Advert-free time");
    player.Wait(watched);
    player.Tap("Close advert");
    player.Frames(3);
    EXPECT_EQ(GameController::Instance().rewardedAdContext, RewardedAdContext::None);
  }
  EXPECT_THAT(heard, ElementsAre("interrupted", "completed"));
  // 30 seconds and the reward of 1800. The ten seconds of watching would exceed the tolerance of
  // 1, so free time does not run down under an advert.
  EXPECT_NEAR(Timer().timeToNextAd, 1830, 1);
}

TEST_F(Adverts, ARewardCallsOffTheCountdown) {
  RunOutOfFreeTime();
  player.Key("Space");
  player.Tap("Advert-free time");
  player.Wait(7s);
  // The reward is collected after the countdown was due to end, and no advert of the other kind
  // may follow it.
  player.Tap("Collect reward");
  EXPECT_FALSE(AdvertComes());
  EXPECT_FALSE(Manager().isAdInProcess);
}

/// Does nothing but note when it is asked for an interstitial.
class FaultyNetwork final : public AdNetwork {
 public:
  std::vector<double> loads;

  bool IsInitialized() const override { return true; }
  void Initialize(const AdSettings&, const std::string&) override {}
  void Load(AdKind kind) override {
    if (kind == AdKind::Interstitial) loads.push_back(Time::RealNow());
  }
  // A rewarded advert counts as ready so that it can be shown at once, while an interstitial stays
  // wanted and keeps being loaded.
  bool IsReady(AdKind kind) const override { return kind == AdKind::Rewarded; }
  void Show(AdKind) override {}
};

TEST_F(Adverts, FailedLoadsAreTriedAgainMoreAndMoreSlowly) {
  FaultyNetwork network;
  const AdsManager manager(network, {});
  // Plays until one more load is noted and gives the whole seconds it took. The limit of 70 lies
  // above the longest delay, 64.
  const auto secondsToNextLoad = [&] {
    const double from = Time::RealNow();
    player.WaitUntil([&, before = network.loads.size()] { return network.loads.size() > before; }, 70s);
    return int(std::round(Time::RealNow() - from));
  };
  EXPECT_EQ(secondsToNextLoad(), 20);
  // The delay doubles with each failure and stays at 64 from there on.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
    network.interstitial.onLoadFailed.Raise();
    EXPECT_EQ(secondsToNextLoad(), seconds);
  }
  network.interstitial.onLoaded.Raise();
  // A load that succeeded in between starts the delays at 2 again.
  network.interstitial.onLoadFailed.Raise();
  EXPECT_EQ(secondsToNextLoad(), 2);
}

TEST_F(Adverts, OneThatFailsToShowGivesTheTimeBack) {
  // Declared before the manager that uses it, and so destroyed after it.
  FaultyNetwork network;
  AdsManager manager(network, {});
  int failures = 0;
  manager.OnRewardedAdFailedToDisplay.Subscribe(manager, [&] { ++failures; });
  manager.ShowRewarded();
  player.Frames(2);
  EXPECT_TRUE(Time::Paused());
  network.rewarded.onDisplayFailed.Raise();
  player.Wait(1.2s);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(manager.isAdInProcess);
}

}  // namespace
}  // namespace kavit
