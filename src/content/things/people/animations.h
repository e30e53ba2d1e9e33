#pragma once

#include "content/things/people/anatomy.h"

namespace kavit {

class AnimationController;
class HumanSaveLinks;

// clang-format off
//                                     head  torso      front leg    back leg     front arm  back arm
inline constexpr FigurePose kStanding{ 0,    0, 0, 0,   5, 3, 0,     -3, -6, 0,   -4, 6,     6, 18};
inline constexpr FigurePose kSitting{  0,    0, 8, 18,  112, 72, 96, 100, 92, 110, 14, 48,   24, 62};
// clang-format on

/// Gives a figure's root its `Animator`, with every clip and transition.
void AddAnimations(AnimationController& controller, const HumanSaveLinks& links);

}  // namespace kavit
