#include "online/community/rewarded_advert.h"

namespace kavit {

// TODO(online): ask AdsManager, in both.
bool IsRewardedAdvertAvailable() { return true; }

void WatchRewardedAdvert(const Tracked&, std::function<void(AdvertOutcome)> done) { done(AdvertOutcome::Completed); }

}  // namespace kavit
