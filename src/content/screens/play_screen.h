#pragma once

namespace kavit {

class Object;
class SlowMotion;
class UndoBehaviour;

/// From the right edge to a little beyond the menu button in the top corner and the column of switches below it.
inline constexpr float kRightColumnRoom = 104;

/// The places on the play screen where other areas put their controls.
struct PlayScreen {
  Object& tools;         ///< A strip along the bottom, 112 high, from the spawn menu to the right edge.
  Object& switches;      ///< A column down the right edge, 72 wide, that stacks its children.
  Object& sceneButtons;  ///< A row along the top, left of the time controls, that lines up its children.
  Object& overlay;       ///< The whole screen, above the rest, for panels that come and go.
};

/// Adds the time controls, undo and the places above. The spawn menu is a window, which the level opens.
PlayScreen BuildPlayScreen(Object& canvas, SlowMotion& slowMotion, UndoBehaviour& undo);

}  // namespace kavit
