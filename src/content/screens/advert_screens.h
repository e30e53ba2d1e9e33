#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// The game's own advert: a tip that covers the screen.
extern const Template kAdvertCard;

}  // namespace kavit
