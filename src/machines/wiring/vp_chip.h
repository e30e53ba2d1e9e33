#pragma once

#include "machines/wiring/mechanic.h"

namespace kavit {

/// A chip. As a machine it only passes its activation on.
class VPChip final : public Mechanic {
  // TODO(machines): gatesSave, the layout that the chip editor keeps here.
};

}  // namespace kavit
