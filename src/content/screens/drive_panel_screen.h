#pragma once

namespace kavit {

class LevelCanvasController;
class Object;

/// The panel that slides in while the player drives a vehicle.
void AddDrivePanel(Object& overlay, LevelCanvasController& canvas);

}  // namespace kavit
