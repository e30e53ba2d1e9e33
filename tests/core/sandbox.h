#pragma once

#include "content/things/breakables/breakables.h"
#include "content/things/plain_things.h"
#include "core/body/properties.h"
#include "core/global_setting.h"
#include "play/play.h"

namespace kavit {

/// The play scene, for rules that need things in it but not the player's hands.
class Sandbox : public Play {
 protected:
  static Properties& Place(const Template& thing, Vec2 position) {
    return Instantiate(thing, {.position = position}).Require<Properties>();
  }
  static GlobalSetting& Global() { return GlobalSetting::Instance(); }
};

}  // namespace kavit
