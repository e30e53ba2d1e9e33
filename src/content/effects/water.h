#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// What a `Splash` throws up, and sizes to the thing that fell in.
extern const Template kSplashEffect;
/// What is left of snow.
extern const Template kMeltwater;

}  // namespace kavit
