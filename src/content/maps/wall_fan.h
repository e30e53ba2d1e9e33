#pragma once

#include "engine/math/vec.h"

namespace kavit {

class Object;

/// Scenery: a ventilator that turns slowly behind its grille. At scale 1 it is 2.4 units wide.
Object& AddWallFan(Object& parent, Vec2 center, float scale = 1);

}  // namespace kavit
