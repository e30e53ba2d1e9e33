#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Pops a kernel now and then while its object burns, until none is left.
class CornPop final : public Component {
 public:
  const Template* cornEffect = nullptr;
  int popCounter = 0;

 private:
  void Step() override;
};

}  // namespace kavit
