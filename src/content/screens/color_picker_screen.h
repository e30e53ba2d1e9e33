/*
 * Declares the colour picker's template, whose root carries `ColorPickerWindow` and `ColorHub`.
 */
#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kColorPickerWindow;

}  // namespace kavit
