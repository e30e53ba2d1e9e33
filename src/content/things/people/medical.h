/*
 * Declares the templates of the three wearable medical items.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kBandage, kSplint, kLimbConnector;

}  // namespace kavit
