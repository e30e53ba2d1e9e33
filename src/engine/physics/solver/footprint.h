#pragma once

#include "engine/math/vec.h"

class b2Body;

namespace kavit {

/// The solid shapes of a body, taken together.
struct Footprint {
  float area = 0;
  Vec2 center{0};
  float spread = 1;  ///< The inertia about the centre, for a mass of 1.
  float length = 0;  ///< The longer side of their bounds.
};

Footprint MeasureFootprint(const b2Body& body);

}  // namespace kavit
