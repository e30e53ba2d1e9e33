#pragma once

#include "engine/widgets/builder/widget.h"

namespace kavit {

/// An open-air cinema screen, on which short scenes are played live. The main camera must see nothing of the world.
ui::Widget MenuProjector();

}  // namespace kavit
