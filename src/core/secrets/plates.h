#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kavit {

class ParticleSystem;

/// One plate of the wall.
class PlateDropper final : public Component {
 public:
  Ref<ParticleSystem> particles;  ///< On a child, which outlives the plate.

  void Drop();
};

/// A wall of plates, one canvas unit each, that appears for the cake show and crumbles in two bursts.
class Plates final : public Component {
 public:
  static constexpr int kColumns = 30, kRows = 20;

  const Template* plate = nullptr;  ///< A widget that carries a `PlateDropper`.

  /// Works once.
  void DropPlates();
  void DisablePlates();

 private:
  void OnStart() override;
  void DropPlate(int index);

  std::vector<Ref<Object>> plates;
  bool wasDropped = false;
};

}  // namespace kavit
