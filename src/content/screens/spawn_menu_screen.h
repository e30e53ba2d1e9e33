#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// The panel along the left edge, and the two buttons in the top corners.
extern const Template kSpawnMenuWindow;

/// How far the open panel reaches from the left edge.
inline constexpr float kSpawnMenuReach = 568;

}  // namespace kavit
