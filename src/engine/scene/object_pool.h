#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace kavit {

/// Instances of one template that are switched off and used again instead of being destroyed.
class ObjectPool {
 public:
  explicit ObjectPool(const Template& source) : source(&source) {}

  /// A resting instance, or else a new one, placed and switched on.
  Object& Take(const Placement& placement = {});
  void Return(Object& object);

 private:
  const Template* source;
  std::vector<Ref<Object>> resting;
};

}  // namespace kavit
