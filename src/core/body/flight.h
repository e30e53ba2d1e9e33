#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// A wing: speed along it gives lift along its own y axis, in proportion to its area.
class Aerodynamic final : public Component {
 public:
  float muliplier = 10;

 private:
  void Step() override;
};

/// Turns the nose of an arrow or a dart into the direction in which it flies.
class FlyControl final : public Component {
 public:
  float forceMultiplier = 1;

 private:
  void Step() override;
};

}  // namespace kavit
