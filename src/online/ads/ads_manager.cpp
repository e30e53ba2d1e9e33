/*
 * Sits between the game and an advert network: it loads adverts ahead, shows one on request and
 * holds the game time until the network reports an end. Once the network is initialized, each kind
 * gets its event handlers and a first delayed load. Showing goes through TakeGameTime and ending
 * through EndAdvert, which share the held SlowMotion and the public flags that the pacing code
 * reads.
 */
#include "online/ads/ads_manager.h"

#include <utility>

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "core/slow_motion.h"
#include "engine/log.h"
#include "engine/platform/configuration.h"
#include "engine/render/camera.h"
#include "online/analytics/statistic_manager_controller.h"

namespace kavit {
namespace {

constexpr float kFirstInterstitialDelay = 20, kFirstRewardedDelay = 2;
constexpr int kMostDoublings = 6;  ///< Of the wait before a failed load is tried again.

}  // namespace

AdSettings AdSettings::Configured() { return Service<Configuration>().Section<AdSettings>("adverts"); }

void AdSettings::Describe(JsonFields& field) {
  field("sdkKey", sdkKey)("adUnitInterId", adUnitInterId)("adUnitRewardId", adUnitRewardId)("isSandBox", isSandBox);
}

AdsManager::AdsManager(AdNetwork& network, const AdSettings& settings) : network(network) {
  const auto setUp = [this] {
    SetUpInterstitial();
    SetUpRewarded();
  };
  // Load does nothing before the network is initialized, so the first loads are scheduled only
  // after that.
  if (network.IsInitialized()) {
    setUp();
  } else {
    network.onInitialized.Subscribe(*this, setUp);
    network.Initialize(settings, "USER_ID");
  }
}

void AdsManager::ShowAdWithDelay() {
  const auto* self = FindService<AdsManager>();
  // A break that comes during an advert or its countdown is dropped, not kept for later.
  if (self && !self->isAdInProcess) self->OnShowAdDelayedResponse.Raise();
}

void AdsManager::ShowInterstitial() {
  if (!IsInterVideoAvailable()) return OnShowInterstitialAdNotAvailable.Raise();
  TakeGameTime();
  network.Show(AdKind::Interstitial);
  // NoAdsTimer starts the next advert-free period on this event, but does not count it down while
  // isAdInProcess is set.
  OnShowInterstitialAd.Raise();
}

void AdsManager::ShowRewarded() {
  if (!IsRewardedVideoAvailable()) return;
  TakeGameTime();
  isStopped = wasRewardedAdStarted = true;
  network.Show(AdKind::Rewarded);
}

void AdsManager::SetUpInterstitial() {
  const auto end = [this] {
    EndAdvert();
    Load(AdKind::Interstitial);
  };
  AdNetwork::Callbacks& advert = network.interstitial;
  advert.onLoadFailed.Subscribe(*this, [this] { isAdInProcess = isStopped; });
  advert.onDisplayFailed.Subscribe(*this, end);
  // Both this event and onHidden run end. The second run finds heldTime already given back and
  // leaves the game time alone.
  advert.onDisplayed.Subscribe(*this, [this, end] {
    OnInterstitialAdDisplayed.Raise();
    Log::Info("OnInterstitialDisplayedEvent");
    end();
  });
  advert.onHidden.Subscribe(*this, [end] {
    Log::Info("OnInterstitialDismissedEvent");
    StatisticManagerController::SendEvent("InterstitialAdDismissedEvent");
    end();
  });
  KeepLoaded(AdKind::Interstitial, kFirstInterstitialDelay, retryInterAttempt);
}

void AdsManager::SetUpRewarded() {
  network.rewarded.onDisplayFailed.Subscribe(*this, [this] { EndRewarded(OnRewardedAdFailedToDisplay); });
  network.rewarded.onHidden.Subscribe(*this, [this] {
    Log::Info("OnRewardedAdDismissedEvent");
    EndRewarded(OnRewardedAdInterrupted);
  });
  network.onRewardReceived.Subscribe(*this, [this] {
    Log::Info("OnRewardedRecieveEvent");
    EndAdvert();
    // The network rewards before it hides. With the flag cleared here, the EndRewarded that
    // follows raises no interruption and only loads the next advert.
    wasRewardedAdStarted = false;
    OnRewardedAdCompleted.Raise();
    StatisticManagerController::SendEvent("RewardedAdReceivedRewardEvent");
  });
  KeepLoaded(AdKind::Rewarded, kFirstRewardedDelay, retryRewardedAttempt);
}

// The counter is captured by reference and used long after this call, so it must be a member.
// Failures wait 2, 4, 8 and so on up to 64 seconds: the seventh gives 1 << min(7, 6) = 64 again. A
// successful load starts the series over.
void AdsManager::KeepLoaded(AdKind kind, float firstDelay, int& failures) {
  network.CallbacksOf(kind).onLoaded.Subscribe(*this, [&failures] { failures = 0; });
  network.CallbacksOf(kind).onLoadFailed.Subscribe(
      *this, [this, kind, &failures] { LoadAfter(float(1 << std::min(++failures, kMostDoublings)), kind); });
  LoadAfter(firstDelay, kind);
}

void AdsManager::Load(AdKind kind) {
  if (network.IsInitialized() && !network.IsReady(kind)) network.Load(kind);
}

void AdsManager::LoadAfter(float seconds, AdKind kind) {
  const auto load = [this, kind] { Load(kind); };
  // Real time, because a load may fall due while the game time is stopped.
  After(seconds, load, TimeBase::Real);
}

void AdsManager::TakeGameTime() {
  isAdInProcess = true;
  const auto* global = FindService<GlobalSetting>();
  // A second call must not save the state again: it would read the true set below, and EndAdvert
  // would then leave the time stopped.
  if (heldTime || !global) return;
  heldTime = global->mainCamera->Get<SlowMotion>();
  if (!heldTime) return;
  wasTimeStopped = std::exchange(heldTime->stopTime, true);
  heldTime->SetParametersForPause();
}

void AdsManager::EndAdvert() {
  isAdInProcess = isStopped = false;
  const Ref<SlowMotion> time = std::exchange(heldTime, nullptr);
  if (!time) return;
  time->stopTime = wasTimeStopped;
  if (time->timeState == TimeState::SlowMotion) time->ToggleSlow();
  if (time->timeState == TimeState::Play) time->Play();
}

void AdsManager::EndRewarded(const Event<>& unrewarded) {
  EndAdvert();
  // After a reward the flag is already false, and the context is left to whoever handles that
  // reward. Without one it is discarded here, so that it cannot be taken for the purpose of a
  // later advert.
  if (std::exchange(wasRewardedAdStarted, false)) {
    GameController& game = GameController::Instance();
    game.rewardedAdContext = RewardedAdContext::None;
    game.rewardedAdContextValue = -1;
    unrewarded.Raise();
  }
  Load(AdKind::Rewarded);
}

}  // namespace kavit
