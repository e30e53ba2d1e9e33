/*
 * Declares seven scene templates as constants for other sources to use.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kHuman, kRobot, kPumpkinHead, kCornFigure;
extern const Template kMelonKavit, kOrangeKavit, kAppleKavit;

}  // namespace kavit
