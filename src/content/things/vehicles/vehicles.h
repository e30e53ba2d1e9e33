/*
 * Declares the vehicle templates; without `extern` a constant would stay private to its file.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kJeep, kArmouredCar, kScooter;

}  // namespace kavit
