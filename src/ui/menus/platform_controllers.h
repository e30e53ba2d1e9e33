#pragma once

#include "engine/math/color.h"

namespace kavit {

/// What differs between the builds for different platforms. Their maps are in `GlobalSetting::levels`.
namespace PlatformControllers {

/// Whether the Kavit figures start locked.
constexpr bool GetSpawnMenuKavitLock() { return true; }
constexpr bool ShouldShow() { return true; }
constexpr Color GetButtonColorByPlatform() { return kWhite; }
/// How many of the main menu's demo scenes take part; 0 is all.
constexpr int GetMainMenuPreviewMaxRandomNumber() { return 3; }
constexpr bool ShouldChangeThemeOrder() { return false; }

}  // namespace PlatformControllers

}  // namespace kavit
