#pragma once

namespace kavit {

class Object;
struct PlayScreen;

/// Gives the play scene the player's hands: the touch controller on `mainCamera`, the joint tool, the tool palette, and
/// their switches and panels on the play screen. The scene must have its `GlobalSetting` already.
void AddInputRig(Object& mainCamera, Object& canvas, const PlayScreen& screen);

}  // namespace kavit
