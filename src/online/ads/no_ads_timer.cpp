/*
 * Paces interstitials in a cycle: advert-free time runs out, a natural break starts the countdown,
 * and the advert that follows begins a new period. Rewards lengthen the current period. The
 * countdown claims AdsManager's isAdInProcess, which has to be released however it ends.
 */
#include "online/ads/no_ads_timer.h"

#include "core/global_setting.h"
#include "online/ads/ads_manager.h"
#include "online/votes/nomenklatura_controller.h"
#include "saves/scene/save_system.h"
#include "ui/settings/settings_data.h"

namespace kavit {

void NoAdsTimer::OnCreate() {
  SceneServices().Bind(*this);
  const NomenklaturaController& periods = NomenklaturaController::Instance();
  adsManager = AdsManager::Instance();
  adsManager->OnShowAdDelayedResponse.Subscribe(*this, [this] { OnNaturalBreak(); });
  adsManager->OnShowInterstitialAd.Subscribe(*this, [this, &periods] { ActivateNoAdsByTime(periods.interTimeBonus); });
  adsManager->OnShowInterstitialAdNotAvailable.Subscribe(*this, [this] {
    // The countdown set the flag and no advert took it over. The balance stays spent, so the next
    // natural break tries again.
    adsManager->isAdInProcess = false;
    OnNoAdsDeactivated.Raise();
  });
  adsManager->OnRewardedAdCompleted.Subscribe(
      *this, [this, &periods] { ActivateNoAdsByTime(timeToNextAd + periods.rewardTimeBonus); });
  ActivateNoAdsByTime(periods.startAdTimerValue);
}

void NoAdsTimer::OnDestroy() {
  // The manager outlives the scene. A flag left set by a countdown that was cut off would block
  // later breaks; it stays only for a rewarded advert on screen.
  if (countdown.Running() && adsManager) adsManager->isAdInProcess = adsManager->isStopped;
}

void NoAdsTimer::Update() {
  if (IsNoAdsActivated() && !adsManager->isAdInProcess) timeToNextAd -= Time::RealDelta();
  if (IsNoAdsActivated() || !isNoAdsActivatedByTime) return;
  isNoAdsActivatedByTime = false;
  OnNoAdsDeactivated.Raise();
}

void NoAdsTimer::ActivateNoAdsByTime(float seconds) {
  timeToNextAd = isSandBox ? kSandBoxSeconds : seconds;
  isNoAdsActivatedByTime = true;
  OnNoAdsActivated.Raise();
}

void NoAdsTimer::OnNaturalBreak() {
  // The flag alone would not do: a rewarded advert closed early during the countdown clears it
  // while the countdown goes on.
  if (IsNoAdsActivated() || countdown.Running()) return;
  adsManager->isAdInProcess = true;
  countdown = Start(CountDown());
}

Routine NoAdsTimer::CountDown() {
  float announced = 0;
  for (float left = kCountdownSeconds - Time::RealDelta(); left > 0; left -= Time::RealDelta()) {
    // Announces when the rounded-up second changes: 4.98 does, as 5 differs from 0; 4.5 does not;
    // 3.99 does, as 4.
    if (std::ceil(left) != std::ceil(announced)) OnTimeToNextAdShowChanged.Raise(announced = left);
    // A rewarded advert that is begun meanwhile holds the countdown, and its reward calls it off.
    do {
      co_await NextFrame();
    } while (adsManager->isStopped);
    if (IsNoAdsActivated()) co_return;
  }
  ShowAd();
}

void NoAdsTimer::ShowAd() {
  const GlobalSetting& global = GlobalSetting::Instance();
  if (global.settings->AutoSaveBeforeAds) global.saveSystem->SaveScene();
  OnShowAd.Raise();
  adsManager->ShowInterstitial();
}

}  // namespace kavit
