#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace kavit {

enum class AdvertOutcome { Completed, Interrupted, FailedToDisplay };

bool IsRewardedAdvertAvailable();
/// Shows the advert, which must be available, and tells `viewer` once how it ended.
void WatchRewardedAdvert(const Tracked& viewer, std::function<void(AdvertOutcome)> done);

}  // namespace kavit
