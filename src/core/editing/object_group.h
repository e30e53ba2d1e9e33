#pragma once

#include <span>
#include <vector>

#include "engine/scene/object.h"

// Several objects that are edited as one.

namespace kavit {

/// Those that are neither gone nor going.
std::vector<Object*> Existing(std::span<const Ref<Object>> objects);

/// Each root once, in the order met.
std::vector<Object*> RootsOf(std::span<Object* const> objects);

/// Puts the objects' roots below a new container at `pivot`, through which they are moved, mirrored or scaled.
Object& GatherGroup(std::span<Object* const> objects, Vec2 pivot);

/// Lets them out again where they are, and destroys the container.
void DissolveGroup(Object& container);

}  // namespace kavit
