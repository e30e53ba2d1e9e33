#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/widgets/builder/widget.h"

namespace kavit {

/// Loads the mods when the scene starts, with a progress panel that slides in at the bottom left.
void AddModLoader(Object& canvas);

/// A dialog with every mod and its switch.
void OpenModList(Object& canvas);

/// The saved mods as tiles, under a search field. `onPick` is given a file name such as "Crate.kavmod".
ui::Widget SavedModPicker(std::function<void(const std::string&)> onPick);

/// The sound trimmer, showing `clip` if there is one. It closes after `onSelect`.
void OpenAudioPicker(Object& canvas, ClipPtr clip, std::function<void(ClipPtr)> onSelect);

}  // namespace kavit
