#pragma once

#include "engine/render/sprite.h"
#include "people/gear/worn_item.h"

namespace kavit {

/// A wrapping that heals a little when it is put on.
class FirstAid : public WornItem {
 public:
  /// Does nothing if it is worn already, or does not fit.
  void WearToObj(HumanController& part, bool playSound = true);

 private:
  void PutOn(HumanController& part) final { WearToObj(part); }
  /// Attaches it, and does what it is for.
  virtual void Wrap(HumanController& part) = 0;
};

/// Wraps any body part at the height where it touched, and stops its bleeding.
class Bandage final : public FirstAid {
 public:
  Sprite bandageTiles;  ///< Its look once worn.

 private:
  bool Fits(const HumanController&) const override { return true; }
  void Wrap(HumanController& part) override;
};

/// Sits on a part's joint, and mends its bone whenever that is broken.
class Splint final : public FirstAid {
  bool Fits(const HumanController& part) const override;
  void Wrap(HumanController& part) override;
  void Update() override;
};

}  // namespace kavit
