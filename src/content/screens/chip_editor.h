#pragma once

namespace kavit {

class SlowMotion;

/// Gives the scene its `GlobalVSEditor`, closed, on a canvas in front of the windows.
void AddChipEditor(SlowMotion& time);

}  // namespace kavit
