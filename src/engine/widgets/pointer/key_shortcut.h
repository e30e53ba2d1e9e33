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

  KeyShortcut() { ++made; }
  /// How many have been made so far.
  static uint64_t Made() { return made; }

 private:
  friend class PointerRouter;

  // One for all the apps there are: another app's shortcut only makes the widgets on screen be looked through again.
  static inline uint64_t made = 0;

  Vec2 lastPosition{0};
  bool pressWaiting = false;
};

}  // namespace kavit
