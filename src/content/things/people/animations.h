#pragma once

#include "content/things/people/anatomy.h"

namespace kavit {

class AnimationController;
class HumanSaveLinks;

inline constexpr FigurePose kStanding{0, 0, 0, 0, 5, 3, 0, -3, -6, 0, -4, 6, 6, 18};

/// Gives a figure's root its `Animator`, with every clip and transition.
void AddAnimations(AnimationController& controller, const HumanSaveLinks& links);

}  // namespace kavit
