#pragma once

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class AdsManager;

/// Paces the adverts of the play scene. Each is followed by advert-free time; once that has run out, the next natural
/// break starts a short countdown to another. A scene service.
class NoAdsTimer final : public Component {
 public:
  static constexpr float kCountdownSeconds = 5;
  static constexpr float kSandBoxSeconds = 5;

  bool isSandBox = false;  ///< For trying adverts out: every advert-free period lasts `kSandBoxSeconds`.
  float timeToNextAd = 0;  ///< The advert-free time that is left, in real seconds.

  Event<> OnNoAdsActivated;  ///< Advert-free time has begun, or grown.
  Event<> OnNoAdsDeactivated;
  Event<float> OnTimeToNextAdShowChanged;  ///< Once in each second of the countdown, with what is left of it.
  Event<> OnShowAd;                        ///< The countdown is over.

  bool IsNoAdsActivated() const { return timeToNextAd > 0; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  void ActivateNoAdsByTime(float seconds);
  void OnNaturalBreak();
  Routine CountDown();
  void ShowAd();

  Ref<AdsManager> adsManager;
  bool isNoAdsActivatedByTime = false;  ///< Its end is still to be announced.
  Job countdown;
};

}  // namespace kavit
