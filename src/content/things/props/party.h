#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// Only the cake show hands it out.
extern const Template kCake;

/// Loses its paper when it is shaken for long enough.
extern const Template kPinata;

}  // namespace kavit
