#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kavit {

/// Steps through a list of effects, and plays the chosen one over and over where a camera watches.
class EffectSelect final : public Component {
 public:
  std::vector<const Template*> effects;  ///< Null stands for no effect.
  Ref<Object> effectTransform;
  Color color;

  const Template* Chosen() const { return effects.at(index); }
  /// One that is not in the list chooses the first.
  void FindEffectIndex(const Template* effect) { ChangeEffect(std::max(IndexOf(effects, effect), 0)); }
  void NextEffect() { ChangeEffect(index + 1); }
  void PreviousEffect() { ChangeEffect(index + int(effects.size()) - 1); }

 private:
  void Update() override;
  void ChangeEffect(int newIndex);

  float ticker = 0;  ///< Seconds until it may play again.
  int index = 0;
};

}  // namespace kavit
