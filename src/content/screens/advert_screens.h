#pragma once

#include "engine/scene/template.h"

namespace kavit {

class NoAdsTimer;

/// The game's own advert: a tip that covers the screen.
extern const Template kAdvertCard;

/// Adds the advert button, with its flourish, to a row of the play screen.
void AddAdvertButton(Object& row, NoAdsTimer& timer);

}  // namespace kavit
