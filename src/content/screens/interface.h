#pragma once

namespace kavit {

class GlobalSetting;
class Object;

/// Gives a scene what every scene's interface needs, and enters it in `global`: the settings, the window manager with
/// its table of windows, the hint cards, the logs, the click sound and the wipe between scenes. Returns the scene's
/// screen canvas, which becomes the camera's first child.
Object& AddInterface(Object& camera, GlobalSetting& global);

}  // namespace kavit
