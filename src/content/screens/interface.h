#pragma once

#include <string_view>

namespace kavit {

class AudioSource;
class GlobalSetting;
class Object;

/// From back to front.
enum CanvasOrder {
  kSceneOrder = 0,
  kWindowOrder = 100,
  kLogOrder = 200,
  kAchievementOrder = 220,
  kAdvertOrder = 250,
  kWipeOrder = 300,
};

/// Makes the object a screen canvas that follows the player's interface scale.
Object& MakeCanvas(Object& object, CanvasOrder order);

/// A sound that comes from nowhere in the world, at the volume of the interface.
AudioSource& AddInterfaceSound(Object& object, std::string_view sound);

/// Gives a scene what every scene's interface needs, and enters it in `global`: the settings, the window manager with
/// its table of windows, the hint cards, the logs, the click sound and the wipe between scenes. Returns the scene's
/// screen canvas, which becomes the camera's first child.
Object& AddInterface(Object& camera, GlobalSetting& global);

}  // namespace kavit
