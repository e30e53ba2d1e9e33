#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "people/gear/worn_item.h"

namespace kavit {

class Head;

/// One piece of an item of clothing, whose root holds the pieces. When any piece meets the body part that it fits, the
/// whole item dresses that person.
class Wear final : public WornItem {
 public:
  int wearIndex = 0;   ///< The `partIndex` that it fits.
  Vec2 posApplier{0};  ///< Where it sits, in the part's own space.
  float massAddition = 0;
  const Template* PartBreak = nullptr;  ///< What it goes to shreds with.

  Event<HumanController&> onWear;

  /// Puts this piece alone onto the part, if it fits. It goes to shreds if the part is not in the piece of the body
  /// that has this `rootIndex`.
  void WearToObj(HumanController& part, int rootIndex);
  /// Removes the whole item.
  void TakeOff() override;

 private:
  bool Fits(const HumanController& part) const override;
  void PutOn(HumanController& touched) override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

  void WearToParent(const HumanController& touched);
  void Weigh(float mass) const;
  void Shred();

  std::vector<Ref<Object>> otherParts;  ///< The item's root and pieces. Empty for one that was loaded worn.
};

/// On a helmet: its wearer breathes under water.
class SpaceHelmetEffect final : public Component {
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Head> head;
};

}  // namespace kavit
