/*
 * Declares the templates of the weapons with an edge or point.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kKnife, kSword, kAxe, kSpear, kArrow, kPlasmaBlade;

}  // namespace kavit
