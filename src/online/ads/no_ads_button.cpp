/*
 * Drives the advert button and its ripple from the events of a NoAdsTimer. The button swaps
 * sprites as advert-free time begins and ends, and shows a number instead during the countdown. A
 * press marks the rewarded advert with a context, by which the view later knows the reward as its
 * own; the time itself is added by the timer.
 */
#include "online/ads/no_ads_button.h"

#include <fmt/core.h>

#include "core/game_controller.h"
#include "core/global_setting.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "online/ads/ads_manager.h"
#include "online/ads/no_ads_timer.h"
#include "ui/log/logger.h"

namespace kavit {
namespace {

constexpr int kRipples = 3;
constexpr float kRippleSeconds = 0.7f, kRippleScale = 1.7f;

}  // namespace

void NoAdsButtonView::WatchAdvert() {
  AdsManager& adverts = AdsManager::Instance();
  if (!adverts.IsRewardedVideoAvailable()) return GlobalSetting::Instance().logger->Log("No advert is ready yet");
  // Set only once an advert is known to be ready. ShowRewarded raises nothing otherwise, and the
  // context would stay behind for an unrelated reward.
  GameController::Instance().rewardedAdContext = RewardedAdContext::AdFreeTime;
  adverts.ShowRewarded();
}

void NoAdsButtonView::OnCreate() {
  noAdsTimer->OnShowAd.Subscribe(*this, [this] { ShowSprite(spriteNoAdsActivated); });
  noAdsTimer->OnNoAdsActivated.Subscribe(*this, [this] { ShowSprite(spriteNoAdsActivated); });
  noAdsTimer->OnNoAdsDeactivated.Subscribe(*this, [this] { ShowSprite(spriteNoAdsDeactivated); });
  noAdsTimer->OnTimeToNextAdShowChanged.Subscribe(*this, [this](float seconds) { ShowCountdown(seconds); });
}

void NoAdsButtonView::OnStart() {
  // The timer may have announced its first period before this view subscribed, so the sprite comes
  // from its state.
  ShowSprite(noAdsTimer->IsNoAdsActivated() ? spriteNoAdsActivated : spriteNoAdsDeactivated);
  // After the timer, which has added the reward by then.
  AdsManager::Instance().OnRewardedAdCompleted.Subscribe(*this, [this] { OnReward(); });
}

void NoAdsButtonView::ShowSprite(const Sprite& sprite) {
  imageButton->sprite = sprite;
  textButton->text = "";
}

void NoAdsButtonView::ShowCountdown(float seconds) {
  imageButton->sprite = {};
  // The cast drops the fraction: 4.98 shows as 4, and the last second as 0.
  textButton->text = std::to_string(int(seconds));
}

void NoAdsButtonView::OnReward() {
  RewardedAdContext& context = GameController::Instance().rewardedAdContext;
  if (context != RewardedAdContext::AdFreeTime) return;
  context = RewardedAdContext::None;
  GlobalSetting::Instance().logger->Log(fmt::format("No adverts for {:.0f} minutes", noAdsTimer->timeToNextAd / 60));
}

void NoAdsTimerFinishEffect::OnCreate() {
  image->SetEnabled(false);
  noAdsTimer->OnNoAdsDeactivated.Subscribe(*this, [this] { Play(); });
}

void NoAdsTimerFinishEffect::Play() {
  // Ends a ripple still under way, so that two tweens do not fight over scale and alpha.
  StopTweens();
  image->SetEnabled(true);
  Tween({.seconds = kRippleSeconds, .time = TimeBase::Real, .loops = kRipples}, [this](float t) {
    // As t goes from 0 to 1 the outline grows from 1 to 1.7 and fades from 1 to 0, so it ends
    // invisible though the image stays enabled.
    image->Owner().SetLocalScale(Vec2(Lerp(1.f, kRippleScale, t)));
    image->outlineColor = image->outlineColor->WithAlpha(1 - t);
  });
}

}  // namespace kavit
