#pragma once

namespace kavit {

class CameraMovementForPhone;
class Object;
struct ToolGroups;

/// The row of tools, the drawer beside it with the breakable kinds, and the line above it that says how to use the
/// current tool.
void AddToolPalette(Object& place, const ToolGroups& groups);

/// The snap, camera-drag, magnifier and joint-view switches, and the zoom buttons.
void AddViewSwitches(Object& place, CameraMovementForPhone& touch);

/// What comes and goes with a gesture: the fire slider, the fire and activate buttons, the magnifier, the selection
/// zone and the button that ends following.
void AddGesturePanels(Object& place, CameraMovementForPhone& touch);

}  // namespace kavit
