#pragma once

#include "mods/packing/mod_content.h"

namespace kavit {

/// The prop, the figure and the gun that mods start from, and the lists that their files point into.
ModContent BuiltInModContent();

}  // namespace kavit
