#pragma once

#include <vector>

#include "engine/math/color.h"

namespace kavit {

constexpr int kSurfacePatternSize = 128;

/// The seamless noise from which surface.frag shapes frost, char and dissolving. It says what each channel holds.
std::vector<Color32> MakeSurfacePattern();

}  // namespace kavit
