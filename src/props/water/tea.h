#pragma once

#include "core/interfaces.h"
#include "engine/scene/object.h"

namespace kavit {

/// On a breakable cup: if it breaks in water, it tints that water a little.
class Tea final : public Component, public IWaterable {
 public:
  Color teaColor;

  void OnUnderWater() override { isUnderWater = true; }
  void OnOutOfWater() override;

 private:
  void OnCreate() override;

  void Brew();

  bool isUnderWater = false;
  bool isSpilt = false;
};

}  // namespace kavit
