#pragma once

#include "engine/scene/template.h"

// What shows over a thing when the player edits it: see `PlayPuff`. They also play while the game is paused.

namespace kavit {

/// The thing crumbles into specks of its own colours.
extern const Template kDeleteEffect;
extern const Template kFreezeEffect;
extern const Template kUnfreezeEffect;
extern const Template kGravityOn;
extern const Template kGravityOff;
/// A few grey specks and a click where two things have been joined.
extern const Template kJoinEffect;

}  // namespace kavit
