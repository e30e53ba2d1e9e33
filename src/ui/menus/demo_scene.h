#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace kavit {

/// On the root of one of the main menu's demos. It brings on the things, which are roots of their own as in play.
class DemoScene final : public Component {
 public:
  std::function<void(DemoScene&)> script;  ///< Runs before its first frame.

  /// `place` counts from the middle of the picture. The thing comes to no harm, so that a demo adds nothing to the
  /// player's kills and achievements.
  Object& Cast(const Template& thing, Vec2 place, Vec2 velocity = {0, 0});

 private:
  void OnStart() override { script(*this); }
};

}  // namespace kavit
