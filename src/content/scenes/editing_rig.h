#pragma once

namespace kavit {

class Object;
struct PlayScreen;

/// Lets the player act on things and keep them: the context menu, the clear menu, the save system with its camera, and
/// the automatic save. Call it after `AddInputRig`.
void AddEditingRig(Object& canvas, const PlayScreen& screen);

}  // namespace kavit
