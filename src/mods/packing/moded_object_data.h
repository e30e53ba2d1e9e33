#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kavit {

/// Marks the root of a thing that comes from a mod.
class ModedObjectData final : public Component {
 public:
  std::string id;  ///< By this a save finds the mod again.
};

}  // namespace kavit
