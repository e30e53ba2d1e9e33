#pragma once

#include "engine/platform/input_event.h"
#include "engine/scene/component.h"

namespace kavit {

/// Lets a key work the control on the same object: going down presses and clicks it, going up releases it. Only while
/// the control is on screen, uncovered and interactable, and nothing is being typed. Of several, the frontmost wins.
class KeyShortcut final : public Component {
 public:
  KeyChord chord;
  bool restsFinger = false;   ///< The key is a touch on the control, which the rest of the game sees too.
  bool isLastResort = false;  ///< Any other control with the same key wins, even one further back.
  /// A press that finds the control out of reach (still sliding in) works it once it is in place, if the key is still
  /// down: for a control that is held, not clicked.
  bool waitsForControl = false;

 private:
  friend class PointerRouter;

  Vec2 lastPosition{0};
  bool pressWaiting = false;
};

}  // namespace kavit
