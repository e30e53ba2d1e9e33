#pragma once

#include <vector>

#include "engine/math/color.h"

namespace kavit {

class JsonFields;

/// What a save keeps of a light.
struct LightSaveData {
  bool isActive = false;
  Color color = kClear;
  bool isBrokenByWater = false;
  std::vector<LightSaveData> childrenSaveData;  ///< The lights below it, in hierarchy order.

  void Describe(JsonFields& field);
};

/// What a save keeps of a breakable thing.
struct BreakableSaveData {
  bool isBroken = false;
  bool isBreakable = false;

  void Describe(JsonFields& field);
};

}  // namespace kavit
