/*
 * Shows a rewarded advert and reports whichever of its three ending events comes first.
 */
#include "online/community/rewarded_advert.h"

#include "online/ads/ads_manager.h"

namespace kavit {

bool IsRewardedAdvertAvailable() {
  const AdsManager& ads = AdsManager::Instance();
  return ads.IsRewardedVideoAvailable() && !ads.isStopped;
}

void WatchRewardedAdvert(const Tracked& viewer, std::function<void(AdvertOutcome)> done) {
  AdsManager& ads = AdsManager::Instance();
  // In the order of AdvertOutcome, as the index is cast to it: 1 is Interrupted.
  const std::array endings{&ads.OnRewardedAdCompleted, &ads.OnRewardedAdInterrupted, &ads.OnRewardedAdFailedToDisplay};
  for (size_t outcome = 0; outcome < endings.size(); ++outcome) {
    endings[outcome]->Subscribe(viewer, [&viewer, endings, done, outcome] {
      // All three go before `done` runs, so it is told only once.
      for (Event<>* ending : endings) ending->Unsubscribe(viewer);
      done(static_cast<AdvertOutcome>(outcome));
    });
  }
  ads.ShowRewarded();
}

}  // namespace kavit
