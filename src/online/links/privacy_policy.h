#pragma once

#include "engine/scene/object.h"

namespace kavit {

/// Shows the privacy window at each start, until the player has accepted it. It sits on the main menu's canvas.
class OpenPrivacyPolicy final : public Component {
 public:
  const Template* confirmWindow = nullptr;

 private:
  void OnStart() override { Start(OpenUnlessAccepted()); }
  Routine OpenUnlessAccepted();
};

/// On the root of that window.
class ApplyPrivacyPolicy final : public Component {
 public:
  /// Remembers the answer at once, and closes the window.
  void Apply();
};

}  // namespace kavit
