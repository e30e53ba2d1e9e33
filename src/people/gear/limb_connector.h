#pragma once

#include "people/gear/worn_item.h"
#include "people/human_controller.h"

namespace kavit {

class AudioSource;
class SpriteRenderer;

/// Put on a stump, it draws the lost limb back, joins it on and vanishes. If the limb is gone, it gives up.
class LimbConnector final : public WornItem {
 public:
  const Template* wearEffect = nullptr;  ///< When it is put on, and when it vanishes.
  const Template* wearEffectUnderwater = nullptr;
  Ref<SpriteRenderer> spinner;  ///< A band that runs round and shines while it pulls. It needs a material of its own.
  Ref<AudioSource> wearSource;  ///< Plays when it is put on. The pull waits for it to end.
  Ref<AudioSource> grabSource;  ///< Loops while it pulls.
  ClipPtr takeOffSound;

 private:
  bool Fits(const HumanController& part) const override;
  bool FitsWhenSpawned(const HumanController& part) const override;
  void PutOn(HumanController& part) override;
  void Step() override;

  void Pull();
  void Heal();
  void ShowEffect() const;
  void Vanish();

  ConnectablePart socket;  ///< The empty joint that it sits on.
  Ref<HumanController> lostLimb;
};

}  // namespace kavit
