#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class Collider;

/// Holds a set of colliders, on objects of their own, until they are moved onto a thing.
class Colliders2DImporter final : public Component {
 public:
  std::vector<Ref<Collider>> collidersToImport;

  /// Returns the copies, in the same order, and destroys the objects that carried the originals.
  std::vector<Ref<Collider>> ImportColliders(Object& target);
};

}  // namespace kavit
