#pragma once

#include "engine/scene/template.h"

namespace kavit {

extern const Template kSwitch;
extern const Template kThruster;

}  // namespace kavit
