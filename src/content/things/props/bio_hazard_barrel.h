#pragma once

#include "engine/scene/template.h"

namespace kavit {

/// Belongs to a scene, and is not in the catalogue: bursting it ends the visit.
extern const Template kBioHazardBarrel;

}  // namespace kavit
