#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/scene/object.h"

namespace kavit {

class HumanController;

/// Harm that goes on working in a body part: acid, which spreads through the body, and the touch of something hot.
class Effects final : public Component, public IAcid {
 public:
  const Template* smokeEffect = nullptr;
  float acidMultiply = 0;  ///< How far the acid has eaten, in pixels. 0 stops it.

  /// At a point in the part's own space. It eats at two points at most.
  void Acid(Vec2 point) override;
  /// Chars the part around a world point, and seals the wounds there.
  void Burn(Vec2 pos);

 private:
  static constexpr float kNoBurn = 2;

  void OnCreate() override;

  void AddAcid(Vec2 point, Effects* origin);
  void StartSlowUpdates();
  void SlowUpdate();
  void AdvanceAcid();
  void SpreadAcid();
  void AdvanceBurn();

  Ref<HumanController> controller;
  Job slowUpdates;
  std::vector<Vec2> acidPositions, burnPositions;
  Ref<Effects> originTransform;  ///< The part that the acid came from.
  float burnMultiply = kNoBurn;
};

}  // namespace kavit
