#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// The cards that teach one gesture each, for the mouse or for touch, whichever is in use.
extern const Template kRotationHint, kContextHint, kSelectHint, kWeaponHint;
/// The table of all controls.
extern const Template kControlsCard;

}  // namespace kavit
