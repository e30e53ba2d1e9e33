#pragma once

namespace kavit {

struct IColorChangeable;

/// Opens the colour picker on a thing, which shows each colour as it is picked, keeps it on OK and drops it on Cancel.
void ShowColorPicker(IColorChangeable& target);

}  // namespace kavit
