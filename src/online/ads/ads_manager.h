#pragma once

#include "engine/scene/services.h"
#include "engine/time/actor.h"
#include "online/ads/ad_network.h"

namespace kavit {

class SlowMotion;

/// Keeps one advert of each kind loaded, shows it on request, and stops the game meanwhile. An app service.
class AdsManager final : public Actor {
 public:
  bool isAdInProcess = false;  ///< An advert is on screen, or its countdown runs.
  bool isStopped = false;      ///< A rewarded advert is on screen.

  Event<> OnShowAdDelayedResponse;  ///< A natural break has come. The pacing decides whether an advert follows.
  Event<> OnShowInterstitialAd;
  Event<> OnShowInterstitialAdNotAvailable;
  Event<> OnInterstitialAdDisplayed;
  // A rewarded advert that was started ends with exactly one of these.
  Event<> OnRewardedAdCompleted;
  Event<> OnRewardedAdInterrupted;
  Event<> OnRewardedAdFailedToDisplay;

  AdsManager(AdNetwork& network, const AdSettings& settings);

  static AdsManager& Instance() { return Service<AdsManager>(); }

  /// Reports a natural break. Harmless where there are no adverts.
  static void ShowAdWithDelay();
  void ShowInterstitial();
  /// Does nothing, and raises nothing, unless one is available.
  void ShowRewarded();
  bool IsInterVideoAvailable() const { return network.IsReady(AdKind::Interstitial); }
  bool IsRewardedVideoAvailable() const { return network.IsReady(AdKind::Rewarded); }

 private:
  void SetUpInterstitial();
  void SetUpRewarded();
  void KeepLoaded(AdKind kind, float firstDelay, int& failures);
  void Load(AdKind kind);
  void LoadAfter(float seconds, AdKind kind);

  void TakeGameTime();
  /// Gives the game its time back.
  void EndAdvert();
  void EndRewarded(const Event<>& unrewarded);

  AdNetwork& network;
  int retryInterAttempt = 0, retryRewardedAttempt = 0;
  bool wasRewardedAdStarted = false;  ///< And has given no reward yet.
  Ref<SlowMotion> heldTime;
  bool wasTimeStopped = false;  ///< By an editor that is still open behind the advert.
};

}  // namespace kavit
