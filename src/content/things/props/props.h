/*
 * Declares six templates of props with behaviour beyond that of their material.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kParachuteCrate;
extern const Template kCooler;
extern const Template kCornCob;
extern const Template kJelly;
extern const Template kToyBlock;
extern const Template kRubberDuck;

}  // namespace kavit
