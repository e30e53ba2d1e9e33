#pragma once

#include "core/messages.h"
#include "engine/scene/object.h"

namespace kavit {

/// A blade of light that is switched on once and for all. It glows brighter while it moves.
class LightSaber final : public Component, public IActive {
 public:
  Ref<Object> blade;  ///< Has the sprite, whose material is its own.
  bool isActive = false;

  void Active() override { isActive = true; }

 private:
  void Update() override;
};

}  // namespace kavit
